/*
 * Runs the sliding debug panel: a two-finger swipe or a direct call shows or hides it, and one tab
 * is active at a time. OnFrame keeps the panel at its hidden place while `parked` is set and feeds
 * the touches to TrackSwipe, which calls ShowDebugger or HideDebugger. Those two start the slide
 * and keep `showing` and `parked` in step with it. The first instance survives scene changes and
 * runs OnStart again after each load.
 */
#include "debug/OstrelDebugger.h"

#include "debug/console/Console.h"
#include "debug/console/ErrorNotification.h"
#include "debug/members/Actions.h"
#include "debug/members/DebuggingVariables.h"
#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
// Index into `windows` and `windowsButtons`, so the console must be the first entry in both.
constexpr int ConsoleTab = 0;
constexpr int FirstTab = 1;
constexpr float SlideSeconds = 0.3f;
const Vec2 PortraitResolution{800, 600};
const Vec2 LandscapeResolution{2000, 600};
constexpr Color IdleTabColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color ActiveTabColor{1, 0.7f, 0.35f, 1};
} // namespace

void OstrelDebugger::Describe(TypeBuilder<OstrelDebugger>& type) {
    type.ClassField("instance", instance)
        .Required("container", &OstrelDebugger::container)
        .Required("windows", &OstrelDebugger::windows)
        .Required("windowsButtons", &OstrelDebugger::windowsButtons)
        .Required("console", &OstrelDebugger::console)
        .Field("action", &OstrelDebugger::action)
        .Required("errorNotification", &OstrelDebugger::errorNotification)
        .Required("debuggingVariables", &OstrelDebugger::debuggingVariables)
        .Operation("ShowDebugger", &OstrelDebugger::ShowDebugger)
        .Operation("HideDebugger", &OstrelDebugger::HideDebugger)
        .Operation("SetActiveWindow", &OstrelDebugger::SetActiveWindow)
        .Operation("RefreshDebuggableVariables", &OstrelDebugger::RefreshDebuggableVariables);
}

void OstrelDebugger::OnValidate() {
    // SetActiveWindow uses one index for both lists, and OnCreate opens tab 1, so two entries in
    // each are the least that works.
    if (windows.size() <= FirstTab || windows.size() != windowsButtons.size())
        throw std::invalid_argument("there must be at least two windows, and a button for each");
}

void OstrelDebugger::OnCreate() {
    if (instance) {
        Destroy(GetObject());
        // The copy returns before it gets a canvas, which OnStart uses, so it is disabled as well
        // as destroyed.
        SetEnabled(false);
        return;
    }
    instance = this;
    KeepAcrossScenes(GetObject());
    console->Initialize();
    canvas = Require<Canvas>();
    canvasScaler = Require<CanvasScaler>();
    SetActiveWindow(FirstTab);
    // The panel outlives the scene, so it subscribes in order to be put away and have its
    // variables reloaded after each later load.
    SceneLoader::Loaded().Subscribe(*this, [this] { OnStart(); });
}

void OstrelDebugger::OnStart() {
    // A slide still running would go on moving the container away from the position set next.
    Tweens::Stop(*container);
    container->SetLocalPosition(HiddenPosition());
    parked = true;
    canvas->SetEnabled(true);
    debuggingVariables->LoadData();
}

void OstrelDebugger::OnFrame() {
    // The hidden position depends on the container's height, so a resize moves it; a parked panel
    // follows, while a sliding one is left to its tween.
    if (parked && container->LocalPosition() != HiddenPosition())
        container->SetLocalPosition(HiddenPosition());
    TrackSwipe();
}

// Two touches start the tracking, and any other number resets it. After a swipe has counted, the
// state stays Used until the number of touches changes, so one gesture toggles the panel once. A
// gesture that runs past MAX_TIME_SWIPE stays in Tracking without effect until it is reset in the
// same way.
void OstrelDebugger::TrackSwipe() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 2) {
        swipeState = SwipeState::Idle;
    } else if (swipeState == SwipeState::Idle) {
        input1StartPos = touches[0].position;
        input2StartPos = touches[1].position;
        startSwipeTime = Time::Now();
        swipeState = SwipeState::Tracking;
    } else if (swipeState == SwipeState::Tracking && Time::Now() - startSwipeTime < MAX_TIME_SWIPE) {
        // Down opens and up closes.
        const Vec2 drops(input1StartPos.y - touches[0].position.y, input2StartPos.y - touches[1].position.y);
        // On a screen 1000 high, fingers that fall by 160 and 200 give 16 and 20 percent. The
        // smaller must exceed 15, so both fingers have to travel and exactly 15 is not enough.
        // While the panel shows, the sign flips and upward travel counts instead.
        const Vec2 percents = (showing ? -drops : drops) * 100.0f / Screen::Current().Size().y;
        if (std::min(percents.x, percents.y) > SWIPE_LENGTH_PERCENTAGE) {
            swipeState = SwipeState::Used;
            showing ? HideDebugger() : ShowDebugger();
        }
    }
}

void OstrelDebugger::ShowDebugger() {
    showing = true;
    // Cleared before the slide starts, or OnFrame would put the panel back at its hidden place
    // every frame.
    parked = false;
    // A square screen counts as portrait.
    const bool portrait = Screen::Current().height >= Screen::Current().width;
    canvasScaler->SetReferenceResolution(portrait ? PortraitResolution : LandscapeResolution);
    Tweens::Move(*container, Vec3(0), SlideSeconds);
    SetActiveWindow(currentWindow);
}

void OstrelDebugger::HideDebugger() {
    showing = false;
    // Parked only when the slide ends; set earlier, it would make the panel jump to its hidden
    // place instead of sliding.
    Tweens::Move(*container, HiddenPosition(), SlideSeconds, {.onComplete = [this] { parked = true; }});
}

void OstrelDebugger::SetActiveWindow(int windowIndex) {
    const auto index = static_cast<std::size_t>(windowIndex);
    // Looked up with at() before any tab changes, so a bad index throws with the tabs as they
    // were. An index of -1 becomes a huge size_t and is caught too.
    SceneObject& window = *windows.at(index);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        windows[i]->SetActive(false);
        windowsButtons[i]->SetColor(IdleTabColor);
    }
    window.SetActive(true);
    windowsButtons[index]->SetColor(ActiveTabColor);
    currentWindow = windowIndex;
    // Opening the console tab also puts away the error notification.
    if (windowIndex == ConsoleTab)
        errorNotification->HideError();
}

void OstrelDebugger::RefreshDebuggableVariables() {
    debuggingVariables->LoadData();
}

void OstrelDebugger::ShowConsole() {
    ShowDebugger();
    // Comes second because ShowDebugger selects the tab that was current before.
    SetActiveWindow(ConsoleTab);
}

bool OstrelDebugger::IsConsoleInView() const {
    // The current tab is remembered while the panel is hidden, so the tab alone does not tell
    // whether the console can be seen.
    return showing && currentWindow == ConsoleTab;
}

Vec3 OstrelDebugger::HiddenPosition() const {
    // One container height up from the open position at zero: a container 600 high rests at y =
    // 600.
    return {0, container->Size().y, 0};
}
