#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class CanvasScaler;
class Image;
class RectTransform;
} // namespace engine
namespace Ostrel {
class Actions;
class Console;
class DebuggingVariables;
class ErrorNotification;
} // namespace Ostrel

/// The debug panel: tabs that slide down over the game on a two-finger swipe or at a button. It outlives the scenes.
class OstrelDebugger final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OstrelDebugger>& type);

    static inline engine::Ref<OstrelDebugger> instance;

    void ShowDebugger();
    void HideDebugger();
    void SetActiveWindow(int windowIndex);
    void RefreshDebuggableVariables();
    void ShowConsole();

    bool IsShowing() const { return showing; }
    bool IsConsoleInView() const;

private:
    enum class SwipeState { Idle = 0, Tracking = 1, Used = 2 };

    static constexpr int SWIPE_LENGTH_PERCENTAGE = 15; ///< Of the screen's height.
    static constexpr float MAX_TIME_SWIPE = 0.35f;

    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void TrackSwipe();
    engine::Vec3 HiddenPosition() const;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::RectTransform> container;
    std::vector<engine::Ref<engine::SceneObject>> windows; ///< The first is the console.
    std::vector<engine::Ref<engine::Image>> windowsButtons;
    engine::Ref<Ostrel::Console> console;
    engine::Ref<Ostrel::Actions> action;
    engine::Ref<Ostrel::ErrorNotification> errorNotification;
    engine::Ref<Ostrel::DebuggingVariables> debuggingVariables;

    int currentWindow = 0;
    bool showing = false;
    bool parked = false; ///< At rest above the screen, where it must stay when the window is resized.
    SwipeState swipeState = SwipeState::Idle;
    float startSwipeTime = 0;
    engine::Vec2 input1StartPos{0}, input2StartPos{0};
};
