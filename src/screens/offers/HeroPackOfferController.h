#pragma once

#include "engine/scene/Component.h"

class HeroCardView;
class HeroData;
class HeroPackOfferView;

/// The lab's popup that offers three hero cards every third level: free the first time, for an ad afterwards.
class HeroPackOfferController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeroPackOfferController>& type);

    /// Stays true for a few frames after the popup hides, so that the closing tap does not reach the lab.
    bool HeroPackOfferShown() const { return heroPackOfferShown; }

    /// Three different regular heroes of the current headquarters.
    static std::vector<engine::Ref<HeroData>> SelectRandomHeroes();
    /// Grants one card of `hero` and shows it on `cardView`.
    void SetUICardProgress(HeroData& hero, HeroCardView& cardView);
    /// Asks for the ad that opens the pack.
    void TryOpenHeroPack(const std::vector<engine::Ref<HeroData>>& heroes);
    void OpenHeroPack();
    void DismissOffer();

private:
    void OnStart() override;

    void ShowOffer();
    void DealCards();
    void HidePopup();

    engine::Ref<HeroPackOfferView> view;
    std::vector<engine::Ref<HeroData>> dealt; ///< Empty until the first claim.
    bool gotReward = false;
    bool heroPackOfferShown = false;
};
