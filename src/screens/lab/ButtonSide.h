#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// A button at the side of the lab screen, with a badge for news.
class ButtonSide final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ButtonSide>& type);

    engine::Ref<engine::Button> GetButton() const { return button; }
    engine::Ref<engine::Text> Caption() const { return caption; }
    engine::Ref<engine::SceneObject> NotificationIcon() const { return notificationIcon; }

private:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::SceneObject> notificationIcon;
};
