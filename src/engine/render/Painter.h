#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Gpu;
struct View;

/// Draws what is not a Renderer: the canvases. Both calls find the target and viewport set, blending on for colours
/// that are multiplied by their alpha, culling and depth writes off; they leave all that as they found it.
class Painter {
public:
    using Factory = std::function<std::unique_ptr<Painter>(Gpu&)>;

    /// Each FrameRenderer made from now on in this run gets one. For a module's installation.
    static void Register(Factory factory);
    static const std::vector<Factory>& Registered();

    virtual ~Painter() = default;

    /// After all else that `camera` sees, with the depth test on. The target is scaled by the render scale.
    virtual void PaintInView(const Camera& camera, const View& view) = 0;
    /// After the last camera, at the screen's size, with the depth test off.
    virtual void PaintOverlay() = 0;
};

} // namespace engine
