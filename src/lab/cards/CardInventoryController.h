#pragma once

#include "lab/cards/HeroDetails.h"
#include "screens/menu/MenuController.h"

class CardsInventoryView;
class HeroDatabase;
class PassiveRewardController;
enum class HeadQuarterType;

/// The card collection menu, and the owner of the card records: it grants cards and turns cards and coins into levels.
class CardInventoryController final : public MenuController {
public:
    static void Describe(engine::TypeBuilder<CardInventoryController>& type);

    void Init();
    void SubscribeToGameEvents() override;

    /// In catalogue order, the regular heroes first. Each load of the records replaces the list.
    const std::vector<HeroDetails>& OwnedHeroes() const { return ownedHeroes; }
    /// Null when the hero is not owned.
    const HeroDetails* FindOwned(const HeroData& hero) const;
    void LoadOwnedHeroData();
    void LoadHeroDataFromPrefs(HeroData& info);
    /// Grants one card; the first makes the hero owned.
    void AddProgressToCard(const HeroData& hero);

    int CalculateUpgradeCost(const HeroDetails& details) const;
    /// It is below the headquarters' level cap, and there are enough cards and coins.
    bool CanUpgradeCard(const HeroDetails& details) const;
    bool IsCardUpgradeAvailable() const;
    /// Does not test the rules again.
    void PayForUpgrade(int cost, HeroDetails details);
    void UpgradeCard(HeroDetails details);

    void OpenMenu() override;
    /// Does nothing while the onboarding waits for an upgrade that can be bought.
    void CloseMenu() override;
    void PopulateCards();
    void RepupulateCards();
    void OpenUpgradeWindow(const HeroDetails& details);

    /// For testers.
    void UnlockAllHeroes();
    void AddOneToAllCards();

private:
    void OnCreate() override;

    /// The card that the onboarding teaches with, or null.
    const HeroDetails* FirstWithEnoughCards() const;
    std::vector<HeroDetails> CardsOf(HeadQuarterType hqType) const;
    void CloseUpgradeWindow();
    bool IsHeldByOnboarding() const;
    void PointAtOnboardingCard();

    engine::Ref<CardsInventoryView> view;
    engine::Ref<PassiveRewardController> passiveRewardController;
    int baseCost = 0; ///< The price of level 2.

    engine::Ref<HeroDatabase> heroDatabase;
    std::vector<HeroDetails> ownedHeroes;
    bool obActive = false; ///< The first card upgrade is being taught.
    engine::Subscription upgradeTaps;
};
