/*
 * Renders a sprite's model or template into a bitmap, with a camera fitted to the subject. The
 * meshes are collected twice: first to measure the box from which Frame derives the camera, then
 * with that camera to be drawn. The drawing goes to a temporary target, and SavedState puts the GL
 * state that it covers back once that target is gone.
 */
#include "engine/render/gl/Picture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ScenePass.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

constexpr float Slope = 0.05f;     ///< A long lens, which hardly distorts.
constexpr float FaintAlpha = 0.3f; ///< Shadows and glows need not fit into the picture.
constexpr float Margin = 1.08f;
constexpr float OutlineWidth = 1.7f; ///< A picture is shown smaller than the screen, so its lines are drawn bolder.

/// Puts back what a picture changes of the drawing under way.
class SavedState {
public:
    SavedState() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth);
        for (auto& [name, isOn] : switches)
            isOn = glIsEnabled(name);
    }
    ~SavedState() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glDepthMask(writesDepth);
        for (const auto& [name, isOn] : switches)
            (isOn ? glEnable : glDisable)(name);
    }

private:
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    GLboolean writesDepth = GL_FALSE;
    std::pair<GLenum, bool> switches[4] = {
        {GL_BLEND, {}}, {GL_CULL_FACE, {}}, {GL_DEPTH_TEST, {}}, {GL_SCISSOR_TEST, {}}};
};

// Submits the two kinds of mesh renderer and passes over other components. An inactive child is
// left out with all that is below it, but the flag of the root itself is not looked at.
void SubmitTree(const SceneObject& object, DrawList& list) {
    for (const auto& component : object.Components())
        if (dynamic_cast<MeshRenderer*>(component.get()) || dynamic_cast<SkinnedMeshRenderer*>(component.get()))
            if (component->IsEnabled())
                static_cast<const Renderer&>(*component).Submit(list);
    for (const Transform* child : object.GetTransform().Children())
        if (child->GetObject().IsActiveSelf())
            SubmitTree(child->GetObject(), list);
}

DrawList Collect(const Sprite& sprite, const View& view) {
    DrawList list(view);
    if (const Model* model = sprite.GetModel())
        list.AddMesh(*model, Material::Default(), {});
    else if (const SceneObject* subject = sprite.GetTemplate())
        SubmitTree(*subject, list);
    return list;
}

/// The box around every vertex, once `turn` has turned them.
Bounds TurnedBounds(const DrawList& list, const Quat& turn) {
    Vec3 min(INFINITY), max(-INFINITY);
    for (const DrawList::MeshItem& item : list.Meshes()) {
        for (const MeshVertex& vertex : item.mesh->Data().vertices) {
            if (vertex.color.a < FaintAlpha)
                continue;
            // A skinned vertex is placed by its one bone instead of the instance's matrix: with
            // `firstBone` 40, bone 3 is matrix 43.
            const Mat4& toWorld = item.boneCount > 0
                                      ? list.Bones()[item.firstBone + static_cast<std::size_t>(vertex.bone)]
                                      : item.instance.localToWorld;
            const Vec3 point = turn * Vec3(toWorld * Vec4(vertex.position + vertex.swell * item.instance.swell, 1));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    // If no vertex counted, min is still plus and max minus infinity. The fallback box keeps those
    // out of the camera.
    return min.x < max.x ? Bounds::FromCorners(min, max) : Bounds{Vec3(0), Vec3(1)};
}

View Frame(const Sprite& sprite) {
    const Framing& framing = sprite.GetFraming();
    // Applied from right to left: first about the up axis, then the right one, then the forward
    // one.
    const Quat turn = AngleAxis(framing.turn.z, WorldForward) * AngleAxis(framing.turn.x, WorldRight) *
                      AngleAxis(framing.turn.y, WorldUp);
    const Bounds bounds = TurnedBounds(Collect(sprite, View(Vec3(0), NoRotation, Vec2(1), 1, 2)), turn);
    const float aspect = sprite.Size().x / sprite.Size().y;
    // The tighter direction decides. Extents of 4 by 1 in a picture twice as wide as high need
    // max(1, 4 / 2) = 2, or 2.16 with the margin, and a zoom of 2 halves that.
    const float halfHeight = std::max(bounds.extents.y, bounds.extents.x / aspect) * Margin / framing.zoom;
    // A half height of 2.16 puts the eye 43.2 away. For a deep subject twice the depth wins
    // instead, so the near plane, at distance - depth, never comes closer than depth.
    const float depth = bounds.extents.z + halfHeight, distance = std::max(halfHeight / Slope, 2 * depth);
    // A focus of 0.5 looks at the middle of the box, 0 and 1 at its edges.
    const Vec3 eye = bounds.center + Vec3((framing.focus * 2.0f - 1.0f) * Vec2(bounds.extents), -distance);
    // The subject stays as it is and the camera takes the inverse turn, so the studio light, which
    // is built from the view's axes, turns with the camera.
    const Quat back = glm::conjugate(turn);
    return {back * eye, back, Vec2(aspect, 1) * halfHeight / distance, distance - depth, distance + depth};
}

} // namespace

Bitmap TakePicture(Gpu& gpu, const Sprite& sprite, glm::ivec2 size) {
    // Declared before the target and so destroyed after it: deleting a bound framebuffer binds the
    // default one, which would otherwise undo the restoring.
    const SavedState saved;
    // Drawn at twice the size and halved at the end, which smooths the edges: 100x50 is drawn as
    // 200x100.
    const RenderTarget target(size * 2);
    // Clearing obeys the scissor too, so one left on by the drawing under way would cut the
    // picture.
    glDisable(GL_SCISSOR_TEST);
    ClearTarget({0, 0, 0, 0});

    const View view = Frame(sprite);
    Ambience ambience = Ambience::Studio(view);
    ambience.outlineWidth = OutlineWidth * sprite.GetFraming().outline;
    ScenePass(gpu).Draw(Collect(sprite, view), ambience);
    return target.Read().Halved();
}

} // namespace engine
