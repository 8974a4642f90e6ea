#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {

struct FrameCounters {
    int draws = 0;
    int triangles = 0;
};

/// Draws the running scene at the screen's size: each camera in turn, then the overlay canvases. It needs a Window or
/// an OffscreenContext, and the Engine, for as long as it lives.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// Into the window, with the screen's bottom left corner at the pixel `origin` and bars around it.
    void DrawToWindow(glm::ivec2 origin);
    /// Into memory. Returns when the picture is finished.
    void DrawOffscreen();
    /// Draws a frame and gives its pixels: `Capture().SavePng(file)` is a screenshot.
    Bitmap Capture();

    /// Of the latest frame.
    FrameCounters Counters() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
