#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// The store's widgets.
class StoreView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StoreView>& type);

    engine::Ref<engine::Button> CloseButton() const { return _closeButton; }

    engine::Ref<engine::SceneObject> holder;
    engine::Ref<engine::Button> freeCoinsBtn;
    engine::Ref<engine::SceneObject> coinsTxtHolder; ///< Shown while the gift is ready.
    engine::Ref<engine::Text> freeCoinsTxt;
    engine::Ref<engine::SceneObject> timerTxtHolder; ///< Shown while it is not.
    engine::Ref<engine::Text> timerTxt;
    engine::Ref<engine::Transform> contentHolder; ///< The products' rows go here.

private:
    engine::Ref<engine::Button> _closeButton;
};
