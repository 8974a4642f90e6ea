#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {

class Camera;

enum class CanvasMode {
    Overlay, ///< Over everything. The world positions of its widgets are screen pixels.
    Camera,  ///< Fills the screen as well, but stands before the main camera, so its widgets have places in the world.
    World,   ///< Stands wherever its transform puts it. Drawn with the scene, and never tapped.
};
ENGINE_ENUM(CanvasMode, Overlay, Camera, World)

/// The root of a tree of widgets, which are drawn in tree order. Switching it off hides them without deactivating them.
/// A canvas below another takes that one's mode and only brings its own sort order and switch.
class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);
    /// The enabled canvases, the bottom one first.
    static std::vector<Canvas*> Sorted();

    CanvasMode Mode() const { return Root().mode; }
    /// The main camera; null for an overlay.
    Camera* GetCamera() const;
    /// Higher lies on top.
    int SortOrder() const { return sortOrder; }
    /// Nothing in the scene hides it, in the mode World.
    bool IsOnTop() const { return onTop; }
    /// Screen pixels to one of its units.
    float ScaleFactor() const;
    const Canvas& Root() const;

    /// Takes a world position among its widgets to screen pixels, and back onto its plane.
    Vec2 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec2& point) const;

    /// Gives it the screen's size. Runs when it is enabled and in every frame.
    void FitToScreen();

private:
    void OnValidate() override;
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;

    CanvasMode mode = CanvasMode::Overlay;
    int sortOrder = 0;
    bool onTop = true;
};

/// The upright box around a widget, in screen pixels. Empty when it is on no canvas.
Rect ScreenRect(const RectTransform& widget);
/// A screen point in a widget's own space.
Vec2 ScreenToLocal(const RectTransform& widget, const Vec2& point);
bool ContainsScreenPoint(const RectTransform& widget, const Vec2& point);

} // namespace engine
