#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class TimingMiniGame;

/// The widgets of the popup that pays for the time away.
class PassiveRewardView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PassiveRewardView>& type);

    void Show() const { bg->SetActive(true); }
    void Hide() const { bg->SetActive(false); }

    engine::Ref<engine::SceneObject> bg; ///< The popup's root.
    engine::Ref<engine::Button> btnNoThanks, multBtn;
    engine::Ref<engine::Text> earningTxt, multiPlierTxt;
    engine::Ref<TimingMiniGame> miniGame;
};
