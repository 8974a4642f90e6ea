/*
 * Builds small scenes from text, lets physics steps run and checks contacts, motion and queries. A
 * ContactDiary added by Watch collects what its object is told, and Take hands over the lines and
 * empties the list, so each check covers the time since the last one. Steps and frames are not the
 * same thing: Settle runs enough frames for a step, and checks that depend on an exact step run
 * inside onStep. Where reads the transform, which for a moving body may be smoothed and differ
 * from RigidBody::Position. Volume overlaps are tested alone, without a scene.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PositionConstraint.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <regex>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Writes down the contacts of its object, less the stays, which it counts.
class ContactDiary final : public Component {
public:
    static void Describe(TypeBuilder<ContactDiary>&) {}

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    int stays = 0;
    std::function<void(Collider&)> onEnter;
    std::function<void()> onStep;

private:
    void OnPhysicsStep() override {
        if (onStep)
            onStep();
    }
    void OnTriggerEnter(Collider& other) override {
        // The name is written before onEnter runs, since that callback may destroy `other`.
        lines.push_back("enter " + other.ObjectName());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.ObjectName()); }
    void OnCollisionEnter(const Collision& collision) override {
        lines.push_back("hit " + collision.other.ObjectName());
    }

    std::vector<std::string> lines;
};

// Measures the straight distance, not each axis by itself, and prints the actual point when a
// check fails.
MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

class PhysicsTest : public EngineTest {
protected:
    SceneObject& Put(const std::string& name, const Vec3& at, const std::string& components,
                     const std::string& more = "") {
        // Doubled braces come out as single ones, so the third pair around the components is the
        // placeholder.
        return Spawn(fmt::format("{{name: {}, position: [{}, {}, {}], components: {{{}}}, {}}}", name, at.x, at.y, at.z,
                                 components, more));
    }
    // The top lies at y = 0 and the edges at 20 on each side.
    SceneObject& PutFloor() { return Put("Floor", {0, -0.5f, 0}, "BoxCollider: {size: [40, 1, 40]}"); }
    static ContactDiary& Watch(SceneObject& object) { return object.AddComponent<ContactDiary>(); }
    static Vec3 Where(const SceneObject& object) { return object.GetTransform().Position(); }
    /// Enough for at least one step.
    void Settle() { RunFrames(3); }

    const std::string trigger = "SphereCollider: {trigger: true}";
};

TEST(VolumeTest, OverlapFollowsTheTrueShapes) {
    // Extents are half sizes, so an edge passes through (1, 1). A sphere at (1.3, 1.3) is 0.42
    // from it and touches with its radius of 0.5, while one at (1.4, 1.4) is 0.57 away, though
    // their bounding boxes overlap.
    const Volume cube{.extents = Vec3(1), .isBox = true};
    // Turned by 45 degrees, the cube reaches 1.41 along x, so from 2.3 its edge comes to 0.89 and
    // cuts in. At (1.8, 1.8) it shows a flat side to the other's edge, 2.55 - 1 = 1.55 from the
    // middle against 1.41, and stays clear.
    const auto turnedCube = [](Vec3 at) { return Volume{at, FromEuler({0, 45, 0}), Vec3(1), 0, true}; };
    // The core is a line of 2 each way along the capsule's own y, with a radius of 0.5 around it.
    // Two crossed capsules therefore touch at 0.9 and miss at 1.1.
    const auto capsule = [](Vec3 at, Vec3 turn) { return Volume{at, FromEuler(turn), {0, 2, 0}, 0.5f}; };
    const struct {
        Volume a, b;
        bool overlap;
    } cases[] = {
        {cube, Volume::Sphere({1.3f, 1.3f, 0}, 0.5f), true},
        {cube, Volume::Sphere({1.4f, 1.4f, 0}, 0.5f), false},
        {cube, Volume::Sphere({0, 0.2f, 0}, 0.1f), true},
        {cube, turnedCube({2.3f, 0, 0}), true},
        {cube, turnedCube({1.8f, 0, 1.8f}), false},
        {cube, capsule({1.3f, 1.3f, 0}, {0, 0, 45}), true},
        {cube, capsule({1.4f, 1.4f, 0}, {0, 0, 45}), false},
        {capsule({0, 0, 0}, {0, 0, 0}), capsule({0.9f, 1, 1}, {90, 0, 0}), true},
        {capsule({0, 0, 0}, {0, 0, 0}), capsule({1.1f, 1, 1}, {90, 0, 0}), false},
        {capsule({0, 0, 0}, {0, 0, 0}), Volume::Sphere({0.8f, 2.8f, 0}, 0.5f), false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Overlap(test.a, test.b), test.overlap) << "case " << &test - cases;
        // Asked the other way round too, since the answer must not depend on which shape comes
        // first.
        EXPECT_EQ(Overlap(test.b, test.a), test.overlap) << "case " << &test - cases;
    }
}

TEST_F(PhysicsTest, ATriggerNoticesOnlyTriggersAndMoversOnLayersItMeets) {
    ContactDiary& diary = Watch(Put("Zone", {}, "BoxCollider: {size: 4, trigger: true}", "layer: Zone"));
    // Neither a trigger nor moved by a body or controller, so the zone must not report it.
    Put("Fixed", {}, "BoxCollider: {}", "layer: Prop");
    SceneObject& met = Put("Trigger", {}, trigger, "layer: Enemy");
    Put("Kinematic", {}, "BoxCollider: {}, RigidBody: {kinematic: true}", "layer: Prop");
    Put("Walker", {}, "CharacterController: {}", "layer: Player");
    SceneObject& stranger = Put("Stranger", {}, trigger, "layer: Backdrop");
    Settle();
    EXPECT_THAT(diary.Take(), ElementsAre("enter Trigger", "enter Kinematic", "enter Walker"));

    // A collider whose object changes layers meets what the new layer meets, at once.
    stranger.SetLayer(met.Layer());
    // Must come after the line above, which takes over the layer that `met` still has.
    met.SetLayer(LayerNamed("Backdrop"));
    Settle();
    // Ends are reported before beginnings.
    EXPECT_THAT(diary.Take(), ElementsAre("exit Trigger", "enter Stranger"));
}

// The table is read as the run starts, so its slips are tried on a copy of it.
TEST_F(PhysicsTest, ATableWithoutALayersRowOrWithAPairWrittenOnceIsRefused) {
    const std::string shipped = Content::ReadFile("physics.yaml");
    // Each case holds a pattern, what replaces it and the expected message. In the second, $1 puts
    // back the captured start of the row, so only "Player, " goes missing.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"  EnemyShot: \\[.*\n", "", "physics0.yaml:8: meets has no row for the layer 'EnemyShot'"},
        {"(  Prop: \\[Default, Ground, Wall, )Player, ", "$1",
         "physics1.yaml:12: 'Player' meets 'Prop', but the row of 'Prop' does not list 'Player'"},
    };
    int copy = 0;
    for (const auto& [written, slip, problem] : cases) {
        const std::string path = fmt::format("test/physics{}", copy++);
        // Only the first match is changed, so that each copy has a single slip.
        Write(path, std::regex_replace(shipped, std::regex(written), slip, std::regex_constants::format_first_only));
        EXPECT_THAT([&] { Content::Load<PhysicsSettings>(path); }, ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
}

TEST_F(PhysicsTest, ContactsReachTheBodysObjectAndFollowMovesAndSwitches) {
    SceneObject& zone = Put("Zone", {}, trigger);
    // The arm has a collider but no body of its own, so its contacts belong to the body of its
    // parent.
    SceneObject& body = Put("Body", {5, 0, 0}, "RigidBody: {kinematic: true}, " + trigger,
                            "children: {Arm: {position: [-0.9, 0, 0], components: {" + trigger + "}}}");
    ContactDiary &ofBody = Watch(body), &ofZone = Watch(zone);
    Settle();
    EXPECT_THAT(ofBody.Take(), IsEmpty());

    // The body's own sphere stays clear of the zone, and the arm, now at 1.5 - 0.9 = 0.6, reaches
    // it.
    body.GetTransform().SetPosition({1.5f, 0, 0});
    RunSeconds(0.2f);
    EXPECT_THAT(ofBody.Take(), ElementsAre("enter Zone"));
    // The two sides hear different things: the body's object is told of the zone, and the zone is
    // told which collider touched it, the arm.
    EXPECT_THAT(ofZone.Take(), ElementsAre("enter Arm"));
    // A step lasts 0.02 seconds, so 0.2 seconds hold about ten: one for the entry and nine stays.
    EXPECT_NEAR(ofZone.stays, 9, 1);

    zone.Require<Collider>().SetEnabled(false);
    // No step runs between off and on, yet the contact has to end and begin again rather than go
    // on unnoticed.
    zone.Require<Collider>().SetEnabled(true);
    Settle();
    EXPECT_THAT(ofBody.Take(), ElementsAre("exit Zone", "enter Zone"));

    body.Require<RigidBody>().MovePosition({9, 0, 0});
    Settle();
    EXPECT_THAT(ofBody.Take(), ElementsAre("exit Zone"));
}

TEST_F(PhysicsTest, ACallbackMayRemoveThoseWhoseTurnIsStillToCome) {
    ContactDiary& diary = Watch(Put("Zone", {}, "BoxCollider: {size: 20, trigger: true}"));
    for (const int i : {0, 1, 2, 3})
        Put(fmt::format("N{}", i), {2 * i, 0, 0}, trigger);
    diary.onEnter = [](Collider& other) {
        // The removal runs for N0 alone. For N3 there would be no N1 left to find.
        if (other.ObjectName() != "N0")
            return;
        DestroyImmediate(other.GetObject());
        DestroyImmediate(Named("N1"));
        Named("N2").SetActive(false);
    };
    Settle();
    // N1 and N2 touched the zone in the same step but are gone before their turn. N0, destroyed
    // during its own entry, gets no exit.
    EXPECT_THAT(diary.Take(), ElementsAre("enter N0", "enter N3"));
}

namespace {
/// Holds every contact while it is shut.
struct Latch final : ContactGate {
    // Asked of a pair of colliders; the answer changes when the test sets `open`.
    bool Admits(const Collider&, const Collider&) const override { return open; }
    bool open = false;
};
} // namespace

TEST_F(PhysicsTest, AGateHoldsWhatBeginsUntilItOpensAndNeverAnEnd) {
    Latch latch;
    SceneObject& body = Put("Body", {}, "RigidBody: {kinematic: true}, " + trigger);
    // A gate on one collider of a pair holds the contact for both sides, so both diaries stay
    // empty below.
    body.Require<Collider>().SetGate(&latch);
    ContactDiary &ofBody = Watch(body), &ofZone = Watch(Put("Zone", {}, trigger));
    Settle();
    EXPECT_EQ(ofZone.stays, 0);

    // Held, what parts again was never begun, and what still touches begins once the gate opens.
    body.Require<RigidBody>().MovePosition({9, 0, 0});
    Settle();
    body.Require<RigidBody>().MovePosition({0, 0, 0});
    Settle();
    EXPECT_THAT(ofBody.Take(), IsEmpty());
    EXPECT_THAT(ofZone.Take(), IsEmpty());
    latch.open = true;
    Settle();
    EXPECT_THAT(ofBody.Take(), ElementsAre("enter Zone"));
    EXPECT_THAT(ofZone.Take(), ElementsAre("enter Body"));

    // Shut again, the stays stop and the end still comes.
    latch.open = false;
    const int stays = ofZone.stays;
    Settle();
    EXPECT_EQ(ofZone.stays, stays);
    body.Require<RigidBody>().MovePosition({9, 0, 0});
    Settle();
    // The gate is still shut here. Holding back an end would leave the zone believing that the
    // body is still inside.
    EXPECT_THAT(ofZone.Take(), ElementsAre("exit Body"));
}

TEST_F(PhysicsTest, ABodyFallsOntoTheFloorAndRestsInSilence) {
    PutFloor();
    // Both boxes belong to the one body and overlap each other. Their centres lie 0.5 above the
    // crate's origin, so at rest the origin is at y = 0.
    SceneObject& crate = Put("Crate", {0, 2, 0},
                             "RigidBody: {}, BoxCollider: {center: [0.5, 0.5, 0]}, "
                             "BoxCollider#other: {center: [-0.1, 0.5, 0]}");
    ContactDiary& diary = Watch(crate);
    RunSeconds(2);
    EXPECT_THAT(Where(crate), IsNear(Vec3(0), 0.1f));
    EXPECT_THAT(diary.Take(), testing::Contains("hit Floor"));
    RunSeconds(2);
    // A resting body keeps touching the floor, and that must not count as new hits.
    EXPECT_THAT(diary.Take(), IsEmpty());

    // Beyond the floor's edge at 20. A body that has come to rest must start to fall again when it
    // is moved.
    crate.GetTransform().SetPosition({30, 0, 0});
    RunSeconds(1);
    EXPECT_LT(Where(crate).y, -5);
}

TEST_F(PhysicsTest, APushKeepsItsHeightAndStopsAtAWall) {
    Put("Wall", {4, 0, 0}, "BoxCollider: {size: [0.5, 9, 9]}");
    SceneObject& actor =
        Put("Actor", {}, "RigidBody: {kinematic: true, mass: 2, constraints: {position: y, rotation: xz}}",
            "children: {Solid: {active: false, components: {CapsuleCollider: {center: [0, 1, 0]}}}}");
    RigidBody& body = actor.Require<RigidBody>();
    // A kinematic body takes no impulse, and none may be saved up for when it stops being
    // kinematic: the speed below is that of the second push alone.
    body.AddImpulse({50, 0, 0});
    Settle();
    EXPECT_EQ(Where(actor), Vec3(0));

    Named("Solid").SetActive(true);
    body.SetKinematic(false);
    body.AddImpulse({50, 0, 0});
    // Impulse over mass, 50 / 2, is there at once, before a step has run.
    EXPECT_EQ(body.Velocity().x, 25);
    RunSeconds(1);
    // The wall's face is at 4 - 0.25 = 3.75 and the capsule's radius is 0.5, so it stops at 3.25.
    // There is no floor: the locked y keeps it from falling.
    EXPECT_THAT(Where(actor), IsNear(Vec3(3.25f, 0, 0), 0.2f));
}

TEST_F(PhysicsTest, AThrowFollowsItsParabolaAndDragAndForcesAct) {
    RigidBody& thrown = Put("Thrown", {}, "RigidBody: {}").Require<RigidBody>();
    RigidBody& dragged = Put("Dragged", {}, "RigidBody: {useGravity: false, drag: 1}").Require<RigidBody>();
    RigidBody& forced = Put("Forced", {}, "RigidBody: {useGravity: false, mass: 2}").Require<RigidBody>();
    // Thrown up at half of what gravity takes away in a second, it is back at its first height
    // after exactly one second, 3 units along.
    thrown.SetVelocity(Vec3(3, 0, 0) - Physics::Gravity() / 2.0f);
    dragged.SetVelocity({1, 0, 0});
    forced.AddForce({100, 0, 0});
    int steps = 0;
    Watch(thrown.GetObject()).onStep = [&] {
        // The callback comes before the step's motion, so its 51st call sees the outcome of 50
        // steps, which is one second.
        if (steps++ != 50)
            return;
        // The tolerance asks for the true parabola. Adding speed times step each time would be
        // about 0.1 off by now.
        EXPECT_THAT(thrown.Position(), IsNear(Vec3(3, 0, 0), 0.001f));
        // A drag of 1 leaves e^-1, about 0.37, of the speed after a second.
        EXPECT_NEAR(dragged.Velocity().x, std::exp(-1), 0.01);
        // The force acts for a single step: 100 / 2 * 0.02 = 1. Were it kept, the speed would grow
        // with each step.
        EXPECT_FLOAT_EQ(forced.Velocity().x, 1);
    };
    ASSERT_TRUE(RunUntil([&] { return steps > 50; }));
}

TEST_F(PhysicsTest, AShotIsDrawnAtAnEvenPaceWhileItsStepsStayExact) {
    RigidBody& shot = Put("Shot", {}, "RigidBody: {useGravity: false}, " + trigger).Require<RigidBody>();
    shot.SetVelocity({0, 0, 1});
    int steps = 0;
    Watch(shot.GetObject()).onStep = [&] {
        // Each step adds 1 from the velocity and 11 from MovePosition, so the two must add up to a
        // speed of 12.
        EXPECT_NEAR(shot.Position().z, 12 * Time::PhysicsStep * steps++, 1e-3);
        shot.MovePosition(shot.Position() + WorldForward * (11 * Time::PhysicsStep));
    };
    // Gives the smoothing time to get under way before the pace is measured.
    RunFrames(12);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = Where(shot.GetObject()).z;
        RunFrames();
        // The drawn position advances by the same amount in each frame, however many steps fell
        // into it.
        EXPECT_NEAR(Where(shot.GetObject()).z - before, 12 * Engine::FrameSeconds, 1e-3);
    }
}

TEST_F(PhysicsTest, ACharacterSlidesAlongWallsStepsUpAndIgnoresTriggers) {
    PutFloor();
    Put("Wall", {2, 1, 0}, "BoxCollider: {size: [0.05, 2, 40]}");
    Put("Ledge", {0, 0, 10}, "BoxCollider: {size: [9, 0.3, 4]}");
    Put("Mist", {0, 1, 3}, "BoxCollider: {size: [9, 2, 1], trigger: true}");
    SceneObject& hero = Put("Hero", {0, 1, 0}, "CharacterController: {center: [0, 1, 0]}", "layer: Player");
    auto& controller = hero.Require<CharacterController>();

    controller.Move({0, -9, 0});
    EXPECT_THAT(Where(hero), IsNear(Vec3(0), 0.001f));
    // The wall's face is at 1.975 and the radius 0.5, so x stops at 1.475 while all 5 units of z
    // are still covered. One long move must not jump the wall, only 0.05 thick, nor be stopped by
    // the mist at z = 3.
    controller.Move({8, -1, 5});
    EXPECT_THAT(Where(hero), IsNear(Vec3(1.475f, 0, 5), 0.001f));
    // The ledge begins at z = 8 and its top is at 0.15, low enough to be climbed in the same move.
    controller.Move({0, -1, 5});
    EXPECT_THAT(Where(hero), IsNear(Vec3(1.475f, 0.15f, 10), 0.001f));
    controller.SetEnabled(false);
    // A disabled controller does not move its object.
    controller.Move({0, 0, 1});
    EXPECT_NEAR(Where(hero).z, 10, 0.001);
}

TEST_F(PhysicsTest, RaysAndSpheresSeeWhatIsThereNow) {
    // The ray starts inside this sphere, which must not count as a hit.
    Put("Around", {}, trigger);
    SceneObject& far = Put("Far", {0, 0, 9}, "BoxCollider: {}", "scale: 2");
    SceneObject& near = Put("Near", {0, 0, 5}, trigger, "layer: Enemy");
    const Ray north;

    ASSERT_TRUE(Physics::Raycast(north));
    EXPECT_EQ(Physics::Raycast(north)->collider, near.Get<Collider>());
    // The mask passes over Near, which is on another layer. Far is scaled to 2 units, so its face
    // is at 9 - 1 = 8.
    EXPECT_THAT(Physics::Raycast(north, 20, LayerMask::Only(0)).value().point, IsNear(Vec3(0, 0, 8), 0.02f));
    EXPECT_THAT(Physics::Raycast(north)->normal, IsNear(-WorldForward, 0.02f));
    // Near's surface begins at 4.5, just out of reach.
    EXPECT_FALSE(Physics::Raycast(north, 4));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 7}, 1.6f), ElementsAre(far.Get<Collider>(), near.Get<Collider>()));

    // With time stopped no steps run, so the queries themselves must take account of the moved and
    // switched-off objects.
    Time::SetScale(0);
    far.GetTransform().SetPosition({50, 0, 0});
    near.SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(Physics::Raycast(north));
    EXPECT_TRUE(Physics::CheckSphere({50, 1.2f, 0}, 0.3f));
    // The box ends at (51, 1), which is 0.35 from here and so outside the radius of 0.3. The point
    // above it is just 0.2 away.
    EXPECT_FALSE(Physics::CheckSphere({51.25f, 1.25f, 0}, 0.3f));
}

TEST_F(PhysicsTest, AConstraintKeepsTheAuthoredOffsetOnceLockedAndActive) {
    SceneObject& hero =
        Put("Hero", {1, 0, 0}, "",
            "children: {Anchor: {position: [0, 9, -5], components: {PositionConstraint: {source: ..}}}}");
    SceneObject& anchor = Named("Anchor");
    // Letting go of the parent keeps the place in the world, (1, 9, -5), so the anchor no longer
    // follows by itself.
    anchor.GetTransform().SetParent(nullptr);
    hero.GetTransform().SetPosition({4, 0, 4});
    RunFrames();
    EXPECT_EQ(Where(anchor), Vec3(1, 9, -5));

    anchor.Require<PositionConstraint>().SetLocked(true);
    anchor.Require<PositionConstraint>().SetActive(true);
    RunFrames();
    // The authored offset (0, 9, -5) is added to the hero's new place (4, 0, 4). An offset
    // measured at locking would have left the anchor at (1, 9, -5).
    EXPECT_EQ(Where(anchor), Vec3(4, 9, -1));
}

TEST_F(PhysicsTest, APileFallsTheSameWayInEveryRun) {
    const auto drop = [&] {
        // Each run starts from a fresh scene, so that nothing left from the first can sway the
        // second.
        Restart();
        PutFloor();
        std::vector<SceneObject*> pile;
        // The small shifts make the crates lean and topple, which lets the slightest difference in
        // order or rounding grow until it shows.
        for (int i = 0; i < 24; ++i)
            pile.push_back(&Put("Crate", {0.3f * (i % 3), 1 + i, 0.2f * (i % 4)}, "RigidBody: {}, BoxCollider: {}"));
        RunSeconds(3);
        std::vector<Vec3> places;
        for (const SceneObject* crate : pile)
            places.push_back(Where(*crate));
        return places;
    };
    // Compared exactly, with no tolerance: the same input must give the same bits.
    EXPECT_EQ(drop(), drop());
}

} // namespace
