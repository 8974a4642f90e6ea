/*
 * Runs the static helpers for vectors, launched bodies, navigation, bounds and object trees
 * against small scenes spawned from YAML. Computed positions are compared by distance, since
 * trigonometry and stepped physics do not land on exact values. Several checks hang on the moment
 * they are made, such as a child count before and after the frame that carries out a deferred
 * destroy.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "library/BoundsExt.h"
#include "library/Components.h"
#include "library/Navigation.h"
#include "library/RigidbodyExt.h"
#include "library/SceneObjectExt.h"
#include "library/TransformExt.h"
#include "library/Vector.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace KestroLibrary;
using namespace testing;

namespace {

using SpatialHelpersTest = EngineTest;

MATCHER_P2(IsWithin, reach, point, "") {
    return glm::distance(arg, point) <= reach;
}

// A thousandth of a unit absorbs rounding but still tells apart any two points used here.
auto IsAt(const Vec3& point) {
    return IsWithin(0.001f, point);
}

TEST_F(SpatialHelpersTest, DirectionsAndCircles) {
    EXPECT_EQ(Vector::DirectionTo(Vec2(0), Vec2(3, 4)), Vec2(0.6f, 0.8f));
    // The points are about 0.0000017 apart, too close for a dependable direction, so the result is
    // zero rather than a unit vector.
    EXPECT_EQ(Vector::DirectionTo(Vec3(0), Vec3(0.000001f)), Vec3(0));
    // Four points at radius 2 lie a quarter turn apart in the horizontal plane, starting on the
    // positive x axis and going on to negative z.
    EXPECT_THAT(Vector::CirclePointsList(4, 2, 90),
                ElementsAre(IsAt({2, 0, 0}), IsAt({0, 0, -2}), IsAt({-2, 0, 0}), IsAt({0, 0, 2})));
    EXPECT_THAT(Vector::CirclePointsArray(0, 1), IsEmpty());
}

TEST_F(SpatialHelpersTest, ALaunchedBodyLandsOnTimeWhateverItsSettingsWere) {
    // Each of these settings would spoil the flight: a kinematic body ignores impulses, no gravity
    // means no arc, and drag makes it fall short. The helper has to override all three.
    auto& body = Spawn<RigidBody>(R"(
        position: [1, 2, 3]
        components: {SphereCollider: {}, RigidBody: {kinematic: true, useGravity: false, drag: 4}})");
    // The last argument is the flight time. Covering the offset (5, 3, -5) in one second takes a
    // horizontal speed of 5 along x and -5 along z.
    RigidbodyExt::ImpulseToLandOn(body, {6, 5, -2}, 1);
    RunSeconds(1);
    EXPECT_THAT(body.Position(), IsWithin(0.5f, Vec3(6, 5, -2)));
}

TEST_F(SpatialHelpersTest, RandomPointsLieOnTheMeshOrFailAsZero) {
    const Vec3 middle(100, 0, 0);
    // The floor is 1 thick and centred at -0.5, so its top is at height 0. It reaches 10 units
    // each way from the middle, which puts its corners 14.14 away, just under the 14.2 allowed
    // below.
    Spawn("{position: [100, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}, WalkableFloor: {}}}");
    // The points are random, so one draw would say little.
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(Navigation::GetRandomReachablePointInRadius(middle, 3), IsWithin(3.2f, middle));
        EXPECT_THAT(Navigation::GetValidPointInNavMesh(), IsWithin(14.2f, middle));
    }

    Vec3 point(1);
    EXPECT_TRUE(Navigation::TryGetRandomReachablePointInRadius(middle, 3, point, "Walkable", 1));
    // The successful call before this left a point near x = 100, so the zero found afterwards was
    // written by the failing call.
    EXPECT_FALSE(Navigation::TryGetRandomReachablePointInRadius(middle, 3, point, "Walkable", 0));
    EXPECT_EQ(point, Vec3(0));
    EXPECT_FALSE(Navigation::TryGetRandomReachablePointInRadius({0, 0, 50}, 3, point));
    EXPECT_FALSE(Navigation::TryGetValidPointInNavMesh(point, "Water"));

    EXPECT_TRUE(Navigation::IsOnValidPosition(Spawn<NavAgent>("{position: [100, 0, 0], components: {NavAgent: {}}}")));
    // The floor ends at x = 110, so this agent stands 10 units beyond it.
    EXPECT_FALSE(Navigation::IsOnValidPosition(Spawn<NavAgent>("{position: [120, 0, 0], components: {NavAgent: {}}}")));
}

TEST_F(SpatialHelpersTest, BoundsHoldTheCountedRenderersAlone) {
    Write("templates/cube", "components: {MeshRenderer: {model: {parts: [{box: 2, round: 0}]}}}");
    SceneObject& root = Spawn(R"(
        position: [50, 0, 0]
        children:
          Near: {extends: templates/cube}
          Far: {extends: templates/cube, position: [10, 0, 0], layer: Ground, components: {BoxCollider: {}}}
          Off: {extends: templates/cube, position: [90, 0, 0], active: false})");
    // Near is at 50 and Far at 60 in the world, so the middle is 55. The inactive Off, at 140,
    // would pull it to 95 if it counted.
    EXPECT_THAT(BoundsExt::GetBounds(root).center, IsAt({55, 0, 0}));
    // The mask names layers to leave out, not to keep: without Far, which is on Ground, Near alone
    // gives 50.
    EXPECT_THAT(BoundsExt::GetBounds(root, 1 << LayerNamed("Ground")).center, IsAt({50, 0, 0}));
    EXPECT_THAT(BoundsExt::GetBounds(root.GetTransform(), -1, {&ObjectKindOf<Collider>()}).center, IsAt({50, 0, 0}));
    // Mask 0 leaves out no layer. It is the listed kind that empties the box, as every scene
    // object has a Transform.
    EXPECT_EQ(BoundsExt::GetBounds(root, 0, {&ObjectKindOf<Transform>()}).extents, Vec3(0));
}

TEST_F(SpatialHelpersTest, SearchesAndEditsOfATree) {
    SceneObject& root = Spawn(R"(
        children:
          Plain: {components: {BoxCollider: {}}}
          Tagged: {tag: Prop, active: false, components: {BoxCollider: {}}})");
    SceneObject& tagged = Named("Tagged");
    EXPECT_EQ(Components::FindComponentInChildWithTag<Collider>(root, "Prop", true), tagged.Get<Collider>());
    // Without the flag for inactive objects Tagged is passed over. The list is empty but present
    // because Plain does have a collider; nullopt, as for RigidBody below, means that no component
    // of that kind was found at all.
    EXPECT_THAT(Components::FindComponentsInChildrenWithTag<Collider>(root, "Prop"), Optional(IsEmpty()));
    EXPECT_EQ(Components::FindComponentsInChildrenWithTag<RigidBody>(root, "Prop"), std::nullopt);
    EXPECT_THROW(Components::FindComponentInChildWithTag<Collider>(root, ""), std::invalid_argument);

    const std::vector<SceneObject*> objects{&root, &tagged};
    const auto colliders = SceneObjectExt::GetComponents<BoxCollider>(objects);
    // The result keeps one place per object, with null where the component is missing, so indexes
    // match those of the input.
    EXPECT_EQ(colliders[0], nullptr);
    EXPECT_EQ(colliders[1], &SceneObjectExt::GetOrAddComponent<BoxCollider>(tagged));
    SceneObjectExt::SetLayerRecursively(root, 2);
    EXPECT_EQ(tagged.Layer(), 2);

    // The copy is taken while the root still has its two children, so that each way of destroying
    // them has its own tree.
    const SceneObject& copy = Instantiate(root);
    TransformExt::DestroyImmediateAllChildren(copy.GetTransform());
    TransformExt::DestroyAllChildren(root.GetTransform());
    EXPECT_EQ(copy.GetTransform().ChildCount(), 0);
    // The deferred destroy still counts both children until a frame has run, while the immediate
    // one has already emptied the copy.
    EXPECT_EQ(root.GetTransform().ChildCount(), 2);
    RunFrames();
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);
}

} // namespace
