/*
 * Checks that a camera's ways of turning world into screen and back agree with each other, that
 * the view widens properly on narrow screens, and which camera and light are chosen.
 */
#include "engine/render/Camera.h"

#include "engine/base/Application.h"
#include "engine/render/Light.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheDrawnViewAgree) {
    auto& camera = Spawn<Camera>("{position: [3, 20, -9], rotation: [55, 20, 0], components: {Camera: {}}}");
    const Vec3 point(9, 1, 4);
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_LT(glm::distance(camera.ViewportToWorld(camera.WorldToViewport(point)), point), 1e-3f);

    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);

    const Vec4 clip = camera.GetView().worldToClip * Vec4(point, 1);
    // Dividing by w gives -1 to 1, and halving and shifting gives the viewport's 0 to 1.
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera.WorldToViewport(point))), 1e-4f);
    EXPECT_TRUE(camera.GetView().Sees({point, Vec3(0.1f)}));
    EXPECT_FALSE(camera.GetView().Sees({point + Vec3(40, 0, 0), Vec3(1)}));
}

TEST_F(CameraTest, ANarrowScreenLosesNothingAtTheSides) {
    auto& camera = Spawn<Camera>("components: {Camera: {fieldOfView: 90}}");
    const auto sizeAt = [&](int width) {
        Screen::Current().width = width;
        return camera.ViewSizeAt(8);
    };
    // At 90 degrees and a distance of 8 the view is 16 high. A width of 432 would show just 7.2 of
    // the 9 units, so the width is held at 9 and the height grows to 20.
    EXPECT_LT(glm::distance(sizeAt(540), Vec2(9, 16)), 1e-3f);
    EXPECT_LT(glm::distance(sizeAt(720), Vec2(12, 16)), 1e-3f);
    EXPECT_LT(glm::distance(sizeAt(432), Vec2(9, 20)), 1e-3f);
}

TEST_F(CameraTest, TheMainCameraIsLitByTheNearestLightOnItsLayers) {
    Spawn(R"(
        children:
          Off: {tag: MainCamera, components: {Camera: {enabled: false}}}
          On: {tag: MainCamera, components: {Camera: {layers: Default}}}
          Far: {position: [0, 0, 90], components: {Light: {}}}
          Near: {position: [0, 0, 9], components: {Light: {}}}
          Unseen: {layer: UI, components: {Light: {}}})");
    // The first camera with the tag is disabled and must be passed over.
    ASSERT_EQ(Camera::Main(), Named("On").Get<Camera>());
    // Unseen stands right at the camera, nearer than Near, but on a layer the camera doesn't draw.
    EXPECT_EQ(Light::For(*Camera::Main()), Named("Near").Get<Light>());
}

} // namespace
