#include "engine/render/FrameRenderer.h"

#include "engine/base/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/canvas/CanvasPainter.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/scene/Scene.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

const Color BarColor{0.05f, 0.05f, 0.11f};
/// The render scale is rounded to so many steps, since each new size needs a new target.
constexpr float ScaleSteps = 20;
/// A step is kept until the scale is this many steps away from it, or the picture would flicker between two sizes.
constexpr float StepStickiness = 0.9f;
/// A screen full of new portraits fills over a few frames rather than stalling one.
constexpr int NewPicturesInAWindowFrame = 1;

glm::ivec2 ScreenSize() {
    return glm::max(glm::ivec2(Screen::Current().width, Screen::Current().height), 1);
}

const RenderTarget& Sized(std::optional<RenderTarget>& target, glm::ivec2 size) {
    if (!target || target->Size() != size)
        target.emplace(size);
    return *target;
}

/// In the order of drawing. A camera that clears covers all those before it, which are left out.
std::vector<Camera*> ShownCameras() {
    std::vector<Camera*> shown;
    for (Camera* camera : Camera::All()) {
        if (camera->Clear() != ClearMode::Depth)
            shown.clear();
        shown.push_back(camera);
    }
    return shown;
}

Ambience AmbienceOf(const Camera& camera, const View& view) {
    Ambience ambience = Ambience::Studio(view);
    ambience.lighting = Lighting::Current();
    if (const Light* light = Light::For(camera)) {
        ambience.toSun = -light->GetTransform().Forward();
        ambience.sun = light->GetColor();
        ambience.lighting = light->GetLighting();
    }
    ambience.showsSky = camera.Clear() == ClearMode::Sky;
    return ambience;
}

DrawList Collect(const Camera& camera, const std::vector<Renderer*>& renderers) {
    DrawList list(camera.GetView());
    for (const Renderer* renderer : renderers) {
        if (!renderer->IsEnabled() || !camera.Layers().Has(renderer->GetObject().Layer()))
            continue;
        renderer->SubmitShadow(list);
        if (list.GetView().Sees(renderer->WorldBounds()))
            renderer->Submit(list);
    }
    return list;
}

} // namespace

struct FrameRenderer::State {
    /// Gives what the cameras drew; null when there are none.
    const RenderTarget* DrawCameras(int mostNewPictures) {
        gpu.BeginFrame(mostNewPictures);
        const std::vector<Camera*> cameras = ShownCameras();
        if (cameras.empty())
            return nullptr;

        if (const float wanted = RenderPipeline::Current().RenderScale() * ScaleSteps;
            std::abs(wanted - scaleStep) > StepStickiness)
            scaleStep = std::round(wanted);
        const float scale = scaleStep / ScaleSteps;
        Sized(world, glm::max(glm::round(Vec2(ScreenSize()) * scale), 1.0f)).Bind();
        ClearTarget(cameras.front()->Background().WithAlpha(1));
        const std::vector<Renderer*> renderers = FindAll<Renderer>();
        for (const Camera* camera : cameras) {
            if (camera != cameras.front()) {
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            const DrawList list = Collect(*camera, renderers);
            scenePass.Draw(list, AmbienceOf(*camera, list.GetView()));
            canvasPainter.PaintInView(*camera, list.GetView());
        }
        if (world->Size() == ScreenSize())
            return &*world;
        // Stretching would enlarge the steps in its edges, so they are smoothed first.
        Sized(smoothedWorld, world->Size()).Bind();
        Cover(*world, true);
        return &*smoothedWorld;
    }

    /// Fills the viewport with a picture. Only one of the viewport's size can be `smoothed` on the way.
    void Cover(const RenderTarget& picture, bool smoothed) {
        static const Vec2 Corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        const Program& program = gpu.GetProgram("present", smoothed ? "SMOOTHED" : "");
        program.Use();
        program.Set("size", Vec2(picture.Size()));
        picture.GetTexture().Bind();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        cover.Draw<Vec2>(Corners);
    }

    /// Shows what the cameras drew, with the overlays on top.
    void Present(const RenderTarget* picture) {
        ClearTarget(BarColor);
        glDepthMask(GL_FALSE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        if (picture)
            Cover(*picture, picture->Size() == ScreenSize());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        canvasPainter.PaintOverlay(ShownCameras());
    }

    Gpu gpu;
    ScenePass scenePass{gpu};
    VertexStream cover{gpu.Counters(), {2}};
    CanvasPainter canvasPainter{gpu};
    std::optional<RenderTarget> world, smoothedWorld;
    std::optional<RenderTarget> offscreen;
    float scaleStep = ScaleSteps;
};

FrameRenderer::FrameRenderer() : state(std::make_unique<State>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::DrawToWindow(glm::ivec2 origin) {
    const RenderTarget* picture = state->DrawCameras(NewPicturesInAWindowFrame);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, ScreenSize().x, ScreenSize().y);
    state->Present(picture);
}

void FrameRenderer::DrawOffscreen() {
    const RenderTarget* picture = state->DrawCameras(std::numeric_limits<int>::max());
    Sized(state->offscreen, ScreenSize()).Bind();
    state->Present(picture);
    glFinish();
}

Bitmap FrameRenderer::Capture() {
    DrawOffscreen();
    return state->offscreen->Read();
}

FrameCounters FrameRenderer::Counters() const {
    return state->gpu.Counters();
}

} // namespace engine
