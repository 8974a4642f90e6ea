/*
 * Gives the battle's code read access to widgets that content assigns. An accessor returns a copy
 * of a Ref, or a const reference for the two HeroRewardView groups, so a caller can change a
 * widget but cannot put another in its place. The view decides nothing itself:
 * BattleViewController shows, hides and fills the widgets as game events arrive. Describe binds
 * the private members by name, and the Refs are empty until content has filled them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "screens/battle/HeroRewardView.h"

namespace engine {
// These are only named, as the Refs below need no more; a file that calls into a widget includes
// its header. HeroRewardView is held by value, so its header is included above.
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
} // namespace engine
// Declared outside engine because the class lives in the global namespace.
class TimingMiniGame;

/// The battle screen's widgets, in groups: the fight, the victory, the invasion's crates, and defeat with the revive
/// offer.
class BattleView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BattleView>& type);

    // Shown at the transition to battle, just before TransitionHolder.
    engine::Ref<engine::SceneObject> Holder() const { return holder; }
    // Jumps to full alpha at a hit and loses 0.05 a frame, so it is gone after about 20 frames.
    engine::Ref<engine::CanvasGroup> HitVignette() const { return hitVignette; }
    // May be empty, since Describe does not require it; test it before use.
    engine::Ref<engine::SceneObject> BattleMusic() const { return battleMusic; }
    engine::Ref<engine::SceneObject> TransitionHolder() const { return transitionHolder; }
    // Gets the hero's transition sprite when HeroCreated arrives.
    engine::Ref<engine::Image> HeroImage() const { return heroImage; }
    // Shown with ObHand while the onboarding is unfinished, and hidden when the joystick is
    // pressed.
    engine::Ref<engine::SceneObject> ObHolder() const { return obHolder; }
    engine::Ref<engine::SceneObject> ObHand() const { return obHand; }
    /// The advice that follows the first touch of a guided battle.
    engine::Ref<engine::SceneObject> ObTips() const { return obTips; }

    engine::Ref<engine::SceneObject> WinToast() const { return winToast; }
    engine::Ref<TimingMiniGame> MiniGame() const { return miniGame; }
    engine::Ref<engine::Button> CoinRvBtn() const { return coinRvBtn; }
    engine::Ref<engine::Button> WinNextBtn() const { return winNextBtn; }
    engine::Ref<engine::Button> NoThanksNormalBtn() const { return noThanksNormalBtn; }
    engine::Ref<engine::SceneObject> RewardsHolder() const { return rewardsHolder; }
    engine::Ref<engine::Image> MaterialWinImg1() const { return materialWinImg1; }
    engine::Ref<engine::Image> MaterialWinImg2() const { return materialWinImg2; }
    engine::Ref<engine::Text> CoinRewardTxt() const { return coinRewardTxt; }
    engine::Ref<engine::Text> CoinMultipliedTxt() const { return coinMultipliedTxt; }
    engine::Ref<engine::Text> CoinMultiplierTxt() const { return coinMultiplierTxt; }
    engine::Ref<engine::Text> CoinMultiplierFreeTxt() const { return coinMultiplierFreeTxt; }
    engine::Ref<engine::Text> CoinMultipliedFreeTxt() const { return coinMultipliedFreeTxt; }
    engine::Ref<engine::Transform> ParticleTarget() const { return particleTarget; }
    engine::Ref<engine::ParticleSystem> GetParticleSystem() const { return particleSystem; }
    // Refers to a part of this view, so it is valid only as long as the view lives.
    // BattleViewController sets its card and name as soon as the hero is created, before any
    // result is known.
    const HeroRewardView& HeroReward() const { return heroReward; }

    engine::Ref<engine::SceneObject> InvasionWinToast() const { return invasionWinToast; }
    engine::Ref<engine::SceneObject> InvasionOfferHolder() const { return invasionOfferHolder; }
    engine::Ref<engine::Text> VictoryTxt() const { return victoryTxt; }
    engine::Ref<engine::Button> OpenBtn() const { return openBtn; }
    engine::Ref<engine::Button> RvOpenBtn() const { return rvOpenBtn; }
    engine::Ref<engine::Button> NoThanksInvasionBtn() const { return noThanksInvasionBtn; }
    engine::Ref<engine::Transform> CardHolder() const { return cardHolder; }
    engine::Ref<engine::Image> HeroCardPrefab() const { return heroCardPrefab; }
    engine::Ref<engine::SceneObject> InvasionRewardHolder() const { return invasionRewardHolder; }
    engine::Ref<engine::SceneObject> SpecialMaterialHolder() const { return specialMaterialHolder; }
    engine::Ref<engine::Image> SpecialMaterialImg1() const { return specialMaterialImg1; }
    engine::Ref<engine::Image> SpecialMaterialImg2() const { return specialMaterialImg2; }
    // Kept apart from HeroReward, so filling the invasion's card leaves the fighting hero's card
    // as it was.
    const HeroRewardView& HeroInvasionReward() const { return heroInvasionReward; }
    engine::Ref<engine::Button> RewardContinueBtn() const { return rewardContinueBtn; }

    // Its tap loads the lab's scene; the handler is attached only when the defeat is shown.
    engine::Ref<engine::Button> LoseNext() const { return loseNext; }
    // Not shown once a win has been counted, even if the player declines the revive offer.
    engine::Ref<engine::SceneObject> LoseToast() const { return loseToast; }
    engine::Ref<engine::SceneObject> ReviveToast() const { return reviveToast; }
    engine::Ref<engine::Text> Number() const { return number; }
    engine::Ref<engine::Image> Radial() const { return radial; }
    engine::Ref<engine::Button> BtnRevive() const { return btnRevive; }
    engine::Ref<engine::Button> BtnReviveNoThanks() const { return btnReviveNoThanks; }

private:
    engine::Ref<engine::SceneObject> holder;
    engine::Ref<engine::CanvasGroup> hitVignette;
    engine::Ref<engine::SceneObject> battleMusic;
    engine::Ref<engine::SceneObject> transitionHolder; ///< Hides itself.
    engine::Ref<engine::Image> heroImage;
    engine::Ref<engine::SceneObject> obHolder, obHand, obTips;

    engine::Ref<engine::SceneObject> winToast;
    engine::Ref<TimingMiniGame> miniGame;
    engine::Ref<engine::Button> coinRvBtn, winNextBtn, noThanksNormalBtn;
    engine::Ref<engine::SceneObject> rewardsHolder;
    engine::Ref<engine::Image> materialWinImg1, materialWinImg2; ///< The body part and the element.
    engine::Ref<engine::Text> coinRewardTxt, coinMultipliedTxt, coinMultiplierTxt, coinMultiplierFreeTxt,
        coinMultipliedFreeTxt;
    engine::Ref<engine::Transform> particleTarget;
    engine::Ref<engine::ParticleSystem> particleSystem; ///< Simulated in world space, like its target's position.
    // Held by value and not as a Ref, so it cannot be null, though the widgets inside it come from
    // content.
    HeroRewardView heroReward;

    engine::Ref<engine::SceneObject> invasionWinToast, invasionOfferHolder;
    engine::Ref<engine::Text> victoryTxt;
    engine::Ref<engine::Button> openBtn, rvOpenBtn, noThanksInvasionBtn;
    engine::Ref<engine::Transform> cardHolder; ///< The strip of cards that scrolls behind the crate.
    engine::Ref<engine::Image> heroCardPrefab;
    engine::Ref<engine::SceneObject> invasionRewardHolder, specialMaterialHolder;
    engine::Ref<engine::Image> specialMaterialImg1, specialMaterialImg2;
    HeroRewardView heroInvasionReward;
    engine::Ref<engine::Button> rewardContinueBtn;

    engine::Ref<engine::Button> loseNext;
    engine::Ref<engine::SceneObject> loseToast, reviveToast;
    engine::Ref<engine::Text> number; ///< The seconds left of the revive offer.
    engine::Ref<engine::Image> radial;
    engine::Ref<engine::Button> btnRevive, btnReviveNoThanks;
};
