#pragma once

#include <memory>

namespace engine {

class GlWindow;

/// Lets a FrameRenderer draw without a display, for screenshots and tests.
class OffscreenContext {
public:
    /// Throws when there is no OpenGL ES 3 driver.
    OffscreenContext();
    ~OffscreenContext();

private:
    std::unique_ptr<GlWindow> window;
};

} // namespace engine
