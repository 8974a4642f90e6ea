#include "engine/platform/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

/// With no display to be found, the library falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// A software renderer takes and frees megabytes in each frame. Given back to the system each time, they would have to
/// be faulted in again page by page.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
#endif
}

} // namespace

GlWindow::GlWindow(Kind kind, const char* title, glm::ivec2 size) {
    KeepFreedMemory();
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("Cannot open a display");
    if (kind == Kind::OnDisplay && FellBackOnNoDisplay()) {
        SDL_SetError("neither an X11 nor a Wayland display was found");
        Fail("Cannot open a display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        Fail("Cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("Cannot draw with OpenGL ES 3");
}

void GlWindow::Fail(const char* problem) {
    const std::string message = fmt::format("{}: {}", problem, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}

void GlWindow::Close() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace engine
