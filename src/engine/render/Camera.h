#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a camera does with the picture that the cameras before it left.
enum class ClearMode {
    Sky,   ///< Covers it with the sky, or with the background colour where there is none.
    Color, ///< Covers it with the background colour.
    Depth, ///< Draws over it.
};
ENGINE_ENUM(ClearMode, Sky, Color, Depth)

/// Draws the scene as seen along its object's +z. Viewport points run from 0 to 1 and screen points are pixels, both
/// from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    /// Shots are framed for this width over height. A narrower screen shows more above and below, never less beside.
    static constexpr float FramedAspect = 9.0f / 16;

    static void Describe(TypeBuilder<Camera>& type);
    /// The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Camera*> All();

    /// Vertical, in degrees.
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// Higher numbers draw later.
    float Depth() const { return depth; }
    ClearMode Clear() const { return clear; }
    const Color& Background() const { return background; }
    LayerMask Layers() const { return layers; }
    float FarClip() const { return farClip; }

    View GetView() const;
    /// Width and height of what it sees at `distance`.
    Vec2 ViewSizeAt(float distance) const;

    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vec2& point) const;

private:
    void OnValidate() override;

    float fieldOfView = 60;
    float nearClip = 0.5f;
    float farClip = 300;
    float depth = 0;
    ClearMode clear = ClearMode::Sky;
    Color background{0.11f, 0.13f, 0.25f};
    LayerMask layers = LayerMask::All();
};

} // namespace engine
