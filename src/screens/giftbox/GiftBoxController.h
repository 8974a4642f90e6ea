#pragma once

#include "engine/scene/Component.h"
#include "screens/giftbox/GiftCard.h"

#include <map>

namespace engine {
class Sprite;
}
class GiftBoxView;

/// The box that a reward crate opens in the battle: three cards, of which one is free and the others cost an ad each.
class GiftBoxController final : public engine::Component {
public:
    using RewardType = GiftRewardType;
    using SelectionComposite = GiftCard;

    /// How a type of reward looks, and the buff that it gives, if it is a power-up.
    struct RewardBuffInfoMap {
        static void Describe(engine::TypeBuilder<RewardBuffInfoMap>& type);

        RewardType rewardType = RewardType::Hero;
        engine::Ref<engine::Sprite> sprite;
        int buffId = 0;
        std::string caption; ///< A localisation key.
    };

    static void Describe(engine::TypeBuilder<GiftBoxController>& type);

    // As they were when the box last opened.
    static inline int levelsCleared = 0;
    static inline int battleLabLevel = 0;

    engine::Ref<GiftBoxView> View() const { return view; }

    /// Ignored while the box is open. Of more than three rewards the first three count.
    void OnActivateGiftBox(const std::vector<RewardType>& RewardTypes, bool revealCards);
    /// What is not claimed by now is forfeited.
    void CloseWindow();

    /// The free choice is spent: the unclaimed cards ask for an ad from now on.
    static void ToggleFreeButtons();
    void ResetButtons();
    void ResetCardImages();
    void ToggleContinueButton(bool state);

    void ButtonHeroReward(const GiftCard& card, RewardType type);
    void ButtonCoinsReward(const GiftCard& card, RewardType type);
    void ButtonCoinBoostReward(const GiftCard& card, RewardType type);
    void ButtonRestoreHealthReward(const GiftCard& card, RewardType type);
    void ButtonPowerupReward(const GiftCard& card, RewardType type);

private:
    using Reward = void (GiftBoxController::*)(const GiftCard&, RewardType);

    void OnStart() override;

    void MakeCards();
    void Deal(GiftCard& card, RewardType type);
    const RewardBuffInfoMap* FindInfo(RewardType type) const;

    engine::Ref<GiftBoxView> view;
    engine::Ref<engine::Sprite> defaultCardImg; ///< A card's back, and its face when no other applies.
    engine::Ref<engine::Sprite> spriteCoin;
    std::vector<RewardBuffInfoMap> rewardTypeBuffMaps;
    std::map<RewardType, Reward> rewardActionDict;
    bool revealCards = false;
};
