#pragma once

#include "engine/scene/Component.h"

class LogWindow;

/// The target of a button whose tenth tap opens the log window.
class TapDebugger final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TapDebugger>& type);

    void InitMenu();
    void RestartTaps() { Taps = 0; }

private:
    int Taps = 0;
    engine::Ref<LogWindow> debugLogManager; ///< Unless set, the one that came from an earlier scene.
    engine::Ref<engine::SceneObject> configMenu;
};
