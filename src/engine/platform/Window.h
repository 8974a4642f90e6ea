#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/ScreenFit.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

class Engine;

/// The game in a resizable window, with its sound. It keeps the Screen true, turns the mouse, touches and keys into
/// Input, and tells the engine of pause, focus and quit.
class Window {
public:
    /// Without a size it is upright and as large as fits the display, up to 540x960. Throws without a display.
    Window(Engine& engine, const char* title, std::optional<glm::ivec2> size);

    /// Runs and draws 60 frames a second, whatever the display's rate, until the player quits.
    void Run();

private:
    void FitDisplay();
    void ReadDisplay();
    void FitScreen();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int what);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetPaused(bool on);
    /// From a fraction of the window, measured from its top left, to screen pixels.
    Vec2 ToScreen(const Vec2& fraction) const;

    Engine& engine;
    GlWindow window;
    AudioOutput sound{AudioDevice::OpenSpeakers()};
    glm::ivec2 pixels{0};
    ScreenFit fit;
    std::vector<std::optional<std::int64_t>> fingers; ///< The system's name for each finger that is down.
    bool mouseDown = false;
    bool paused = false;
    bool quitting = false;
};

} // namespace engine
