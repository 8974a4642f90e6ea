#pragma once

#include "engine/math/Math.h"

struct SDL_Window;

namespace engine {

/// A window of the system with an OpenGL ES 3 context, which is current for as long as it lives.
class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Throws when there is no display to show it on, or no driver to draw it.
    GlWindow(Kind kind, const char* title, glm::ivec2 size);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow() { Close(); }

    SDL_Window* Get() const { return window; }

private:
    [[noreturn]] void Fail(const char* problem);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace engine
