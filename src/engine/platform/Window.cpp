/*
 * Runs the game in a window: Run drains the SDL events, runs one engine frame, draws it and sleeps
 * until the next is due. Handle turns events into queued input, pauses and focus changes.
 * FitScreen keeps `pixels` and `fit` current, and ToScreen uses them to place touches within the
 * game's part of the window. While paused, the loop waits for events and runs no frames.
 */
#include "engine/platform/Window.h"

#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/base/BrokenContent.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr glm::ivec2 UsualSize{540, 960};
constexpr int TitleBarAllowance = 60;
constexpr int FramesPerSecond = 60;
constexpr int MouseFinger = 0; ///< Real fingers follow it.

// A target of 30 gives a thirtieth of a second. Zero or less means the usual 60, and more than 60
// is cut to it.
SteadyClock::duration FramePeriod() {
    const int asked = Screen::Current().targetFrameRate;
    return SteadyClock::duration(std::chrono::seconds(1)) /
           (asked > 0 ? std::min(asked, FramesPerSecond) : FramesPerSecond);
}

void HandleKey(SDL_Keycode key) {
    // SDL's text events do not carry these keys, so they are queued as control characters.
    if (key == SDLK_BACKSPACE)
        Input::QueueText("\b");
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        Input::QueueText("\n");
}

} // namespace

Window::Window(Engine& engine, const char* title, std::optional<glm::ivec2> size)
    : engine(engine), window(GlWindow::Kind::OnDisplay, title, size.value_or(UsualSize)) {
    // Otherwise SDL would also report touches as mouse events and the reverse, and one press would
    // arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Device tests for this subsystem to learn whether there is a window.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_SetWindowMinimumSize(window.Get(), SmallestWindowSide, SmallestWindowSide);
    Application::Current().systemMemoryMb = SDL_GetSystemRAM();
    if (!size)
        FitDisplay();
    ReadDisplay();
    // Events are handled before Run first fits the screen, and ToScreen already needs the result.
    FitScreen();
}

void Window::Run() {
    FrameRenderer renderer;
    // Starting one period back gives the first frame an ordinary duration instead of almost none.
    SteadyClock::time_point last = SteadyClock::now() - FramePeriod(), due = SteadyClock::now();
    while (true) {
        // Paused, it blocks for each event until one resumes or quits; otherwise it takes what is
        // queued and goes on.
        for (SDL_Event event; paused && !quitting ? SDL_WaitEvent(&event) : SDL_PollEvent(&event);)
            Handle(event);
        if (quitting)
            break;
        // Done every frame, so a resize needs no event of its own.
        FitScreen();
        // The two are equal exactly when the screen saver's state is wrong, so SDL is called only
        // on a change.
        if (Screen::Current().neverSleep == static_cast<bool>(SDL_IsScreenSaverEnabled()))
            Screen::Current().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

        const SteadyClock::time_point now = SteadyClock::now();
        engine.RunFrame(std::chrono::duration<float>(now - last).count());
        BrokenContent::ThrowIfAny();
        last = now;
        sound.Update();
        renderer.DrawToWindow(fit.origin);
        SDL_GL_SwapWindow(window.Get());

        // A late frame is not made up for by hurrying the next.
        due = std::max(due + FramePeriod(), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
    engine.Quit();
}

void Window::FitDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.Get()), &usable) != 0)
        return;
    // The lower limit of 240 gives a width of 135, still above the smallest side.
    const int height = std::max(usable.h - TitleBarAllowance, 2 * SmallestWindowSide);
    if (height < UsualSize.y) {
        // Multiplying first matters in whole numbers, as 540 / 960 alone would be 0. A height of
        // 740 gives a width of 416.
        SDL_SetWindowSize(window.Get(), height * UsualSize.x / UsualSize.y, height);
        SDL_SetWindowPosition(window.Get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void Window::ReadDisplay() {
    Screen& screen = Screen::Current();
    const int display = SDL_GetWindowDisplayIndex(window.Get());
    // If a query fails or reports nothing useful, the earlier value stays.
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        screen.refreshRate = mode.refresh_rate;
    if (float dpi = 0; SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        screen.dpi = dpi;
    // Waiting for a display of another rate would make the frames uneven.
    const bool inStep = (screen.refreshRate + 1) % FramesPerSecond <= 2;
    // Rates within one of a multiple of 60 are in step: 59, 60 and 120 leave 0, 1 and 1, while 144
    // leaves 25. The count is 1 only if the driver also accepted the interval.
    screen.verticalSyncCount = SDL_GL_SetSwapInterval(inStep ? 1 : 0) == 0 && inStep ? 1 : 0;
}

void Window::FitScreen() {
    SDL_GL_GetDrawableSize(window.Get(), &pixels.x, &pixels.y);
    fit = ScreenFit::In(pixels);
    Screen::Current().width = fit.size.x;
    Screen::Current().height = fit.size.y;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: quitting = true; break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: HandleFinger(event); break;
    case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
    case SDL_KEYDOWN: HandleKey(event.key.keysym.sym); break;
    // `which` is a device index when a controller is added, but an instance id when it is removed.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        break;
    }
}

void Window::HandleWindowEvent(int what) {
    switch (what) {
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReadDisplay(); break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    const bool isMove = event.type == SDL_MOUSEMOTION, isPress = event.type == SDL_MOUSEBUTTONDOWN;
    // A press must find the button up, and a move or release must find it down. So hovering is
    // ignored, as are repeated presses and stray releases.
    if ((!isMove && event.button.button != SDL_BUTTON_LEFT) || isPress == mouseDown)
        return;
    glm::ivec2 size;
    SDL_GetWindowSize(window.Get(), &size.x, &size.y);
    const Vec2 point = isMove ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    const TouchPhase phase = isMove ? TouchPhase::Held : isPress ? TouchPhase::Began : TouchPhase::Ended;
    mouseDown = phase != TouchPhase::Ended;
    // Half a unit is added to aim at the middle of the mouse's position. Dividing by the window's
    // size gives a fraction, since that size can differ from `pixels` on a dense display.
    Input::QueueTouch({MouseFinger, ToScreen((point + 0.5f) / Vec2(size)), phase});
}

void Window::HandleFinger(const SDL_Event& event) {
    // A laptop's touch pad reports fingers too, but it is the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const bool begins = event.type == SDL_FINGERDOWN, ends = event.type == SDL_FINGERUP;
    const std::optional<std::int64_t> name = event.tfinger.fingerId;
    // A new finger looks for a free slot, and a known one for the slot with its id.
    auto slot = std::ranges::find(fingers, begins ? std::nullopt : name);
    // A move or lift of a finger whose start was not recorded is dropped.
    if (slot == fingers.end() && !begins)
        return;
    if (slot == fingers.end())
        slot = fingers.emplace(slot);
    *slot = ends ? std::nullopt : name;
    // Slots keep their places, so a finger's number stays the same while it is down. If finger 1
    // of two lifts, finger 2 keeps its number and the next to land becomes 1.
    Input::QueueTouch({MouseFinger + 1 + static_cast<int>(slot - fingers.begin()),
                       ToScreen({event.tfinger.x, event.tfinger.y}),
                       begins ? TouchPhase::Began
                       : ends ? TouchPhase::Ended
                              : TouchPhase::Held});
}

void Window::SetPaused(bool on) {
    // Several events can report the same change, so only a real one reaches the sound and the
    // engine.
    if (std::exchange(paused, on) == on)
        return;
    sound.SetMuted(on);
    engine.SetPaused(on);
}

Vec2 Window::ToScreen(const Vec2& fraction) const {
    // Fractions count from the top and the screen from the bottom. With 1920x1080 pixels and an
    // origin of (555, 0), the fraction (0.5, 0.25) becomes (405, 810). Points beside the picture
    // fall outside its size or below zero.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels) - Vec2(fit.origin);
}

} // namespace engine
