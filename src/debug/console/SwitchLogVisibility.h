#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace Ostrel {

class Console;

/// A button that shows or hides one group of the console's rows.
class SwitchLogVisibility final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SwitchLogVisibility>& type);

    /// 0 is logs, 1 warnings and 2 errors.
    void Switch(int index);

private:
    engine::Ref<Console> console;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool active = true;
    engine::Color disableColor{0.2f, 0.2f, 0.2f, 1};
    engine::Color activeColor{0.27f, 0.27f, 0.27f, 1};
};

} // namespace Ostrel
