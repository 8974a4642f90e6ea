/*
 * Gives `InvasionViewController` access to the popup's widgets and holds no logic beyond telling
 * whether the popup is open. The holder stands for the popup as a whole, while the offer and the
 * chooser are pages that the controller swaps within it.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// The invasion popup's widgets: the offer's page and the hero chooser's. A hero's slot is the parent of its button.
class InvasionView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InvasionView>& type);

    // Asks the holder and not a page, so the answer stays true when the offer gives way to the
    // hero chooser.
    bool IsOpen() const { return invasionHolder->IsActiveSelf(); }

    engine::Ref<engine::SceneObject> InvasionHolder() const { return invasionHolder; }
    engine::Ref<engine::SceneObject> InvasionOffer() const { return invasionOffer; }
    engine::Ref<engine::Button> RvAccept() const { return rvAccept; }
    engine::Ref<engine::Button> NonRvAccept() const { return nonRvAccept; }
    engine::Ref<engine::Button> NoThanksBtn() const { return noThanksBtn; }
    engine::Ref<engine::SceneObject> HeroChooser() const { return heroChooser; }
    engine::Ref<engine::Text> HeroNameTxt1() const { return heroNameTxt1; }
    engine::Ref<engine::Text> HeroNameTxt2() const { return heroNameTxt2; }
    engine::Ref<engine::Text> HeroNameTxt3() const { return heroNameTxt3; }
    engine::Ref<engine::Image> HeroImg1() const { return heroImg1; }
    engine::Ref<engine::Image> HeroImg2() const { return heroImg2; }
    engine::Ref<engine::Image> HeroImg3() const { return heroImg3; }
    engine::Ref<engine::Button> HeroBtn1() const { return heroBtn1; }
    engine::Ref<engine::Button> HeroBtn2() const { return heroBtn2; }
    engine::Ref<engine::Button> HeroBtn3() const { return heroBtn3; }

private:
    engine::Ref<engine::SceneObject> invasionHolder, invasionOffer;
    // The controller hides `rvAccept` and `noThanksBtn` at the start; opening the offer shows
    // `nonRvAccept`.
    engine::Ref<engine::Button> rvAccept, nonRvAccept, noThanksBtn;
    engine::Ref<engine::SceneObject> heroChooser;
    // The number ties a name to the picture and button of the same slot, so the three must match.
    engine::Ref<engine::Text> heroNameTxt1, heroNameTxt2, heroNameTxt3;
    engine::Ref<engine::Image> heroImg1, heroImg2, heroImg3;
    engine::Ref<engine::Button> heroBtn1, heroBtn2, heroBtn3;
};
