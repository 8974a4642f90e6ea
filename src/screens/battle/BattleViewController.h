#pragma once

#include "core/progress/HeroProgress.h"
#include "engine/scene/Component.h"
#include "screens/battle/CrateScreen.h"
#include "screens/battle/ReviveOffer.h"
#include "screens/battle/VictoryScreen.h"

class BattleView;
class BodyPartType;
class ElementType;
class HeroRewardView;
class MaterialDatabase;

/// The screen over a battle. It counts the kills, flashes when the hero is hit, and leads the battle's end to a
/// victory, an invasion's crates, the revive offer or a defeat. A battle ends once, and every way out reloads the game
/// scene.
class BattleViewController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BattleViewController>& type);

    void Init();
    void SubscribeToGameEvents();

    void OnTransitionToBattle(bool invasion);
    void OnHeroCreated(const HeroData& info);
    void OnHeroHit();
    void OnGameEnd(bool isWin, engine::Ref<HeroData> battleHero);

    /// Shows or withdraws the revive offer.
    void ActivateRevive(bool state);
    void DismissRevive();
    void ActivateLose();

    /// The coins that the battle won so far gives before any multiplier: for each kill, ten for each level of the
    /// headquarters.
    int BaseCoins() const;
    /// `coins` is the reward before any multiplier.
    void ActivateWin(int coins);
    void GiveCoinReward() { victory.GiveCoinReward(); }
    void MultiplyCoins() { victory.MultiplyCoins(); }

    /// Offers the first crate, or the extra one that costs an ad.
    void ActivateInvasionWin(bool isExtra);
    void GiveCrateReward(HeroData& heroData, bool isSpecial) { crates.GiveCrateReward(heroData, isSpecial); }
    static void GrantHeroRequiredMaterials(const HeroData& info);
    void SetHeroCards() { crates.SetHeroCards(); }

    /// Shows the hero on a reward card and fills its bar by one. Call it before the card is granted.
    void SetUICardProgress(const HeroData& heroReward, const HeroRewardView& rewardView);
    /// The halves of `SetUICardProgress` for a card granted before its bar fills: the card as it is before the grant,
    /// which `FillCard` then fills by one.
    HeroProgress ShowCard(const HeroData& heroReward, const HeroRewardView& rewardView) const;
    void FillCard(const HeroRewardView& rewardView, const HeroProgress& before);
    /// Shows a decline button after a pause, unless the multiplied coins are paid by then.
    engine::Routine ActivateNoThanks(engine::Ref<engine::SceneObject> btn);

    BattleView& GetView() const;
    /// The battle's hero, once the battle is over.
    HeroData& GetHero() const;
    bool HasEnded() const { return ended.IsTaken(); }
    /// The victory's coins or the free crate.
    bool IsRewardPaid() const { return victory.IsPaid() || crates.IsFreeCrateOpened(); }
    static void ReturnToLab();

private:
    void ShowMoveHint();
    /// In the frame that counts the win, and before the victory or the crate opens if none did: saves what the win
    /// gives whatever the player then chooses (the card, the materials, the counters and the onboarding step), and
    /// owes the coins or the crate until the screen pays them. Once a battle.
    void CountWin(engine::Ref<HeroData> battleHero);
    void OnEnemyDeath();
    /// The victory, or the crate of an invasion.
    void ShowWin();
    engine::Routine FadeVignette();
    /// False when it has ended before.
    bool EndBattle();
    void RecordDefeat() const;
    void AdvanceOnboarding();

    // What the onboarding's first and second victory unlock, and what its invasion's crates hold.
    engine::Ref<BodyPartType> obArms, obWings;
    engine::Ref<ElementType> obIceCube, obSteelBeam;
    engine::Ref<HeroData> obOptico;
    engine::Ref<BattleView> view;
    float specialChance = 0.2f;

    engine::Ref<MaterialDatabase> materialConfig;
    int enemiesKilled = 0;
    bool winCounted = false;
    engine::Ref<HeroData> hero;
    bool isInvasion = false;
    OnlyOnce ended;
    engine::RoutineHandle cardFill;

    ReviveOffer revive{*this};
    VictoryScreen victory{*this};
    CrateScreen crates{*this};
};
