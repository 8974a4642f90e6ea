/*
 * Hands out the widgets of the popup's two pages, the offer and the reward, through getters alone.
 * The class has no setters and no logic: its private references can be filled only from inside, as
 * by Describe, which is a member and so can name them.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
} // namespace engine
class HeroCardView;

/// The hero pack popup's widgets: the offer's page, and the page that shows the three cards.
class HeroPackOfferView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeroPackOfferView>& type);

    // The getters are const, yet each Ref leads to a widget that the caller can change.
    engine::Ref<engine::SceneObject> Holder() const { return holder; }
    engine::Ref<engine::SceneObject> OfferHolder() const { return offerHolder; }
    engine::Ref<engine::Button> ClaimBtn() const { return claimBtn; }
    engine::Ref<engine::Button> ClaimFreeBtn() const { return claimFreeBtn; }
    engine::Ref<engine::Button> NoThanksBtn() const { return noThanksBtn; }
    engine::Ref<engine::SceneObject> RewardHolder() const { return rewardHolder; }
    engine::Ref<HeroCardView> Hero1() const { return hero1; }
    engine::Ref<HeroCardView> Hero2() const { return hero2; }
    engine::Ref<HeroCardView> Hero3() const { return hero3; }
    engine::Ref<engine::Button> ContinueBtn() const { return continueBtn; }

private:
    engine::Ref<engine::SceneObject> holder;
    engine::Ref<engine::SceneObject> offerHolder;
    engine::Ref<engine::Button> claimBtn; ///< For an ad.
    engine::Ref<engine::Button> claimFreeBtn, noThanksBtn;
    engine::Ref<engine::SceneObject> rewardHolder;
    engine::Ref<HeroCardView> hero1, hero2, hero3;
    engine::Ref<engine::Button> continueBtn;
};
