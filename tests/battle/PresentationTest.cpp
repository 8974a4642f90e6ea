/*
 * Checks what the player sees: the camera, damage numbers and health bars, the pointer to the next
 * waypoint, the render scale, and effects on scenery. Most tests spawn the component under test
 * from a few lines of YAML, step a known number of frames and compare positions, colours or mesh
 * data with numbers worked out by hand. Those that need a hero or a waypoint start a battle first.
 * RunDevice feeds frame times back from the current render scale, so that the scale controller
 * works in a closed loop.
 */
#include "battle/BattleTest.h"

#include "battle/control/CameraManager.h"
#include "battle/control/DynamicResolutionFPS.h"
#include "battle/effects/DissolveWall.h"
#include "battle/hud/DamageNumber.h"
#include "battle/hud/HealthBar.h"
#include "engine/base/Application.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PositionConstraint.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class PresentationTest : public BattleTest {
protected:
    /// Runs a device on which a frame at full scale takes `cost` seconds, and gives the range of the scale over the
    /// last third of the time.
    std::pair<float, float> RunDevice(float cost, int frames) {
        // The cost goes with the number of pixels, thus with the square of the scale: 0.028
        // seconds at full scale become about 0.018 at 0.8. A frame never takes less than one
        // display frame, so a fast device looks no faster than the screen.
        const RenderPipeline& pipeline = RenderPipeline::Current();
        float low = 1, high = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const float scale = pipeline.RenderScale();
            run->RunFrame(std::max(cost * scale * scale, Engine::FrameSeconds));
            // The first two thirds are for settling and are left out. Of 1500 frames, those after
            // number 1000 count.
            if (frame > frames * 2 / 3) {
                low = std::min(low, scale);
                high = std::max(high, scale);
            }
        }
        return {low, high};
    }
};

TEST_F(PresentationTest, TheCameraFollowsInItsTargetsFrameSmoothlyRigidlyOrOverAPeriod) {
    // The offset turns with its target. A quarter turn makes 5 behind into 5 to the left, so the
    // camera heads for x = 15 - 5 = 10. At a stiffness of 6 and 60 frames a second, a frame covers
    // a tenth of the way, which gives 1.
    auto& camera = Spawn<CameraManager>("components: {CameraManager: {posLerpStiffness: 6, offset: [0, 0, -5]}}");
    Transform& target = Place({15, 0, 0}, "rotation: [0, 90, 0]").GetTransform();
    const auto x = [&] { return camera.GetTransform().Position().x; };
    camera.SetTarget(target);
    RunFrames();
    EXPECT_NEAR(x(), 1, 1e-3);

    camera.SetUsePosLerp(false);
    RunFrames(2);
    EXPECT_NEAR(x(), 10, 1e-3);
    EXPECT_FALSE(camera.IsOnTarget());

    camera.SetUsePosLerp(true);
    // Without the offset the goal is the target itself at 15. The period of one second starts from
    // 10, so halfway is 12.5.
    camera.SetOffset(Vec3(0));
    camera.SetTarget(target, 1);
    RunFrames(31);
    EXPECT_NEAR(x(), 12.5, 0.01);
    RunFrames(32);
    EXPECT_TRUE(camera.IsOnTarget() && camera.IsLerpDone() && camera.IsLookingAtTarget());

    // With no target the camera stands still, so any distance from `rest` comes from the shake
    // alone. Afterwards it must be back exactly, or repeated shakes would make it wander.
    camera.SetTarget(nullptr);
    const Vec3 rest = camera.GetTransform().Position();
    camera.Shake(CameraShakeType::Light);
    RunFrames(5);
    EXPECT_THAT(glm::distance(camera.GetTransform().Position(), rest),
                testing::AllOf(testing::Gt(0), testing::Le(0.15f)));
    RunSeconds(0.25f);
    EXPECT_EQ(camera.GetTransform().Position(), rest);
}

TEST_F(PresentationTest, AHitShowsANumberAndDrainsTheBarThatRidesAboveTheActor) {
    // The enemy has 30 health, so a hit of 15 leaves the bar half full and a second one kills.
    StartBattle();
    Enemy& enemy = AddEnemy({3, 0, 4}, "healthBarOffset: 2, healthBarScale: [1.5, 0.5]",
                            "prefabDamageNumber: templates/effects/damage_number");
    const Ref<HealthBar> bar = enemy.GetHealthBar();
    EXPECT_EQ(bar->GetTransform().LocalScale(), Vec3(1.5f, 0.5f, 0));
    enemy.ReceiveDamage(15);
    const Ref<DamageNumber> number = FindFirst<DamageNumber>();
    EXPECT_EQ(number->Number()->GetText(), "15");
    EXPECT_EQ(number->Number()->GetColor(), number->ColorEnemy());

    // Long enough for the number to vanish and for the bar to drain, which does not happen at
    // once.
    RunSeconds(4);
    EXPECT_FALSE(number);
    EXPECT_EQ(bar->GetObject().Find("Fill")->Require<Image>().FillAmount(), 0.5f);
    // The enemy stands at height 0 with a bar offset of 2, so the bar belongs over (3, 2, 4) as
    // the camera sees it, to within a pixel.
    const Vec2 head(Camera::Main()->WorldToScreen({3, 2, 4}));
    EXPECT_LT(glm::distance(ScreenRect(bar->Require<RectTransform>()).Center(), head), 1);

    enemy.ReceiveDamage(15);
    RunFrames();
    EXPECT_FALSE(bar);
}

// Both hits fall in the same frame, the case in which two numbers would otherwise cover each
// other.
TEST_F(PresentationTest, NumbersFromHitsInQuickSuccessionStandApart) {
    StartBattle();
    Enemy& enemy = AddEnemy({3, 0, 4}, "", "prefabDamageNumber: templates/effects/damage_number");
    enemy.ReceiveDamage(1);
    enemy.ReceiveDamage(1);
    const auto numbers = FindAll<DamageNumber>();
    const auto place = [&](std::size_t index) { return numbers.at(index)->Number()->GetTransform().Position(); };
    EXPECT_GT(glm::distance(place(0), place(1)), 1);
}

TEST_F(PresentationTest, TheShippedHerosCameraTakesInAnEnemyAcrossAWidePlatform) {
    StartBattle();
    // The test's own hero is switched off, and the shipped one is put in and framed by its own
    // camera position. It stands 16 away from the enemy across the platform.
    TheHero().GetObject().SetActive(false);
    SceneObject& shipped = Instantiate(Content::Load<SceneObject>("templates/heroes/eyes_fire"), Vec3(-8, 0, 0));
    shipped.Find("TopCamera")->Require<PositionConstraint>().SetLocked(true);
    shipped.Find("TopCamera")->Require<PositionConstraint>().SetActive(true);
    CameraManager::Instance->SetTarget(shipped.Find("TopCamera")->GetTransform());
    const Enemy& enemy = AddEnemy({8, 0, 3});
    RunSeconds(4);
    for (const Vec3& figure : {shipped.GetTransform().Position(), enemy.Position()})
        EXPECT_TRUE(Rect({0, 0}, {1, 1}).Contains(Vec2(Camera::Main()->WorldToViewport(figure))));
}

TEST_F(PresentationTest, APointerAtTheScreensEdgeShowsTheWayToAWaypointOutOfView) {
    StartBattle();
    const SceneObject& pointer = Named("WayPointer");
    // Gives the direction in which the pointer points on the screen after checking that it lies
    // within the screen. The three seconds let the camera catch up with the hero's jump.
    const auto lookFrom = [&](const Vec3& position) {
        Teleport(position);
        RunSeconds(3);
        const Vec2 place = ScreenRect(pointer.Require<RectTransform>()).Center();
        EXPECT_TRUE(Rect({0, 0}, Screen::Current().Size()).Contains(place));
        return pointer.GetTransform().Up();
    };
    // The goal is at z = 40. From the origin it lies ahead, so the pointer points up; from 20 to
    // the west it points right, and from beyond it, down. At 36 the goal is 4 away and in view, so
    // the pointer hides.
    EXPECT_GT(lookFrom({0, 0, 0}).y, 0.99f);
    EXPECT_GT(lookFrom({-20, 0, 40}).x, 0.99f);
    EXPECT_LT(lookFrom({0, 0, 100}).y, -0.99f);
    EXPECT_TRUE(pointer.IsActive());
    lookFrom({0, 0, 36});
    EXPECT_FALSE(pointer.IsActive());
}

TEST_F(PresentationTest, TheShippedRenderScaleSettlesWithoutPumpingAndRecovers) {
    OpenScene();
    const auto [low, high] = RunDevice(0.028f, 1500);
    EXPECT_TRUE(low > 0.7f && high < 0.9f) << low << ' ' << high;
    EXPECT_LT(high - low, 0.01f);

    // Frames in which game time stands still say nothing about the device.
    Time::SetScale(0);
    // These frames come at full speed. If they counted, the scale would climb, and the 60 frames
    // after them are too few to hide that.
    RunFrames(100);
    Time::SetScale(1);
    EXPECT_NEAR(RunDevice(0.028f, 60).first, low, 0.02f);

    // Even at a scale of 0.5 this device needs 0.08 / 4 = 0.02 seconds, so the scale is driven
    // down and must stop at its lower bound. At 0.01 full scale fits into a display frame, and the
    // scale has to return to exactly 1.
    EXPECT_LT(RunDevice(0.08f, 600).second, low);
    EXPECT_GE(RenderPipeline::Current().RenderScale(), 0.5f);
    EXPECT_EQ(RunDevice(0.01f, 1500).first, 1);
}

TEST_F(PresentationTest, TheRenderScaleHalvesAnAimItCannotReachAndDoublesItBack) {
    Screen::Current().verticalSyncCount = 1;
    const auto& controller = Spawn<DynamicResolutionFPS>("components: {DynamicResolutionFPS: {asset: shaders/pipeline, "
                                                         "targetFps: 120, kp: 0, integratorBounds: [-1, 5]}}");
    RunFrames();
    EXPECT_EQ(controller.SetPoint(), 45);
    // At full scale 0.04 seconds is 25 frames a second, short of the aim of 45. The aim is a whole
    // number, so 45 halves to 22, and doubling that gives 44 and not 45.
    RunDevice(0.04f, 60);
    EXPECT_EQ(controller.SetPoint(), 22);
    RunDevice(0.01f, 120);
    EXPECT_EQ(controller.SetPoint(), 44);
}

TEST_F(PresentationTest, ARibbonFollowsAMovingObjectAndIsGoneSoonAfterItStops) {
    SceneObject& blade =
        Spawn("components: {MeshRenderer: {}, LightsaberTrail: {time: 0.5, height: 2}, LightsaberTrailController: {}}");
    const MeshData& ribbon = blade.Require<MeshRenderer>().OwnMesh().Data();
    // The step of 0.05 is too short to add a section, which leaves three, at 0, 1 and 2. Each has
    // two vertices, and the two quads between them take 6 indices each.
    for (const float x : {0.0f, 0.05f, 1.0f, 2.0f}) {
        blade.GetTransform().SetPosition({x, 0, 0});
        RunFrames();
    }
    ASSERT_EQ(ribbon.vertices.size(), 6u);
    EXPECT_EQ(ribbon.indices.size(), 12u);
    // Vertices are relative to the blade, now at 2, so the oldest section, made at 0, lies at -2.
    // It is three frames old, 0.05 of the 0.5 seconds, and has faded by a tenth.
    EXPECT_EQ(ribbon.vertices.back().position, Vec3(-2, 2, 0));
    EXPECT_NEAR(ribbon.vertices.back().color.a, 0.9, 0.01);
    RunSeconds(0.6f);
    EXPECT_TRUE(ribbon.vertices.empty());
}

TEST_F(PresentationTest, AWallDissolvesInAQuarterOfItsTimeWithoutTouchingTheSharedMaterial) {
    auto& wall = Spawn<DissolveWall>("components: {MeshRenderer: {}, DissolveWall: {dissolveTime: 1}}");
    const MeshRenderer& renderer = wall.Require<MeshRenderer>();
    RunFrames();
    wall.DissolveWallRoutineHelper();
    // A quarter of dissolveTime is enough for the whole change. The default material must stay at
    // 0, since other renderers share it.
    RunSeconds(0.25f);
    EXPECT_NEAR(renderer.SharedMaterial().dissolve, 1, 0.1);
    EXPECT_EQ(Material::Default().dissolve, 0);
    // Lets the first routine run out before the reverse one starts.
    RunSeconds(1);
    wall.UnDissolveWallRoutineHelper();
    RunSeconds(0.25f);
    EXPECT_NEAR(renderer.SharedMaterial().dissolve, 0, 0.1);
}

TEST_F(PresentationTest, ALightingChangerSetsWhatItUsesAndOtherwiseOnlyTurnsTheFogOff) {
    Spawn(R"(components: {LightingChanger: {useEnvironmentSettings: true, ambientMode: Flat, ambientLightColor: "#f00",
        useFog: true, fogEndDistance: 70}})");
    const Lighting& lighting = Lighting::Current();
    EXPECT_TRUE(lighting.fog && lighting.fogEnd == 70);
    // A changer with no fields turns the fog off but leaves the ambient light red, as the first
    // one set it.
    Spawn("components: {LightingChanger: {}}");
    EXPECT_FALSE(lighting.fog);
    EXPECT_EQ(lighting.ambientLight, Color(1, 0, 0, 1));
}

/// A prop that another extends with a model of its own takes the looks of that model, and blocks where each look is.
TEST_F(PresentationTest, APropsLooksAreOfItsOwnModelAndItsColliderFollowsEach) {
    // The prop replaces the low model, 1 high, with one 3 high. Its looks must then be 3 and, with
    // the variant's scale of 2, 6 high; heights of 1 or 2 would come from the model it replaced.
    Write("models/test/low", "{type: Model, parts: [{box: [2, 1, 2], on: 0}]}");
    Write("models/test/high", "{type: Model, parts: [{box: [1, 3, 1], on: 0}]}");
    Write("templates/test/prop", R"(
        components:
          MeshRenderer: {model: models/test/low}
          BoxCollider: {size: [2, 1, 2], center: [0, 0.5, 0]}
          RandomMeshSelector: {meshFilter: ., collider: ., variants: [{scale: [1, 2, 1]}]})");
    std::set<float> heights;
    // The look is picked at random, so twenty props are spawned to make it all but certain that
    // both turn up.
    for (int i = 0; i < 20; ++i) {
        const SceneObject& prop = Spawn(R"(
            extends: templates/test/prop
            components: {MeshRenderer: {model: models/test/high}, BoxCollider: {size: [1, 3, 1], center: [0, 1.5, 0]}})");
        const Bounds& look = prop.Require<MeshRenderer>().GetMesh()->LocalBounds();
        const BoxCollider& collider = prop.Require<BoxCollider>();
        heights.insert(look.extents.y * 2);
        EXPECT_NEAR(look.extents.x * 2, 1, 0.01f);
        // The collider's top must meet the top of the look, whichever was picked.
        EXPECT_NEAR(collider.Center().y + collider.Size().y / 2, look.Max().y, 0.01f);
        EXPECT_NEAR(collider.Size().x, 1, 0.01f);
    }
    EXPECT_EQ(heights.size(), 2u);
    EXPECT_NEAR(*heights.rbegin(), 6, 0.01f);
}

TEST_F(PresentationTest, SceneryScrollsSmokesPicksAModelAndSpawnsEffectsOnCue) {
    SceneObject& scenery = Spawn(R"(
        components:
          MeshRenderer: {}
          ParticleSystem: {material: materials/effects/puff, playOnEnable: false, burst: 3, lifetime: 5}
          RandomMeshSelector: {meshes: [{parts: [{box: 4}]}], meshFilter: .}
          TextureUVScroller: {yScrollSpeed: 2}
          ChimneySmoke: {smokeVFX01: .}
          EventFunctions: {genericEvents: [[{call: EventChimney01}, {call: EventChimney02}, {call: SpawnVFX, with: .}]]}
          VFXSpawner: {vfxPrefab: templates/test/figures/mark, OnObjectEnable: {call: Event_ExecuteGenericEvent, with: 0}})");
    // The particles live for 5 seconds, so the burst of 3 is still there after one. The array has
    // room for 8, so a burst played twice would show up as a higher count.
    RunSeconds(1);
    const MeshRenderer& renderer = scenery.Require<MeshRenderer>();
    EXPECT_NEAR(renderer.GetMesh()->LocalBounds().extents.x, 2, 0.1);
    EXPECT_EQ(renderer.SharedMaterial().offset, Vec2(0, 2 * Time::Now()));
    std::array<Particle, 8> smoke;
    EXPECT_EQ(scenery.Require<ParticleSystem>().GetParticles(smoke), 3);
    EXPECT_EQ(Count("Mark"), 1);
}

} // namespace
