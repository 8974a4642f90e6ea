/*
 * Builds floors and agents from short scene texts, runs frames and checks where the agents end up
 * and what the mesh answers. Floors and agents are put down through the fixture, whose PutFloor
 * gives a box with its top at the given height, so expected heights can be read straight from the
 * test. Some mesh queries are made with no frame run since the floor changed, others after
 * waiting. Positions are compared with tolerances where walking or the building of the mesh makes
 * them inexact.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace engine;

namespace {

class NavigationTest : public EngineTest {
protected:
    /// 20 by 20, with its top at `top`.
    Transform& PutFloor(const Vec3& top = Vec3(0)) {
        // The box is 1 high and centred 0.5 below its object, so the object's own position is the
        // middle of the top.
        Transform& floor =
            Spawn("components: {BoxCollider: {size: [20, 1, 20], center: [0, -0.5, 0]}, WalkableFloor: {}}")
                .GetTransform();
        floor.SetPosition(top);
        return floor;
    }
    NavAgent& PutAgent(const Vec3& at) {
        auto& agent = Spawn<NavAgent>("components: {NavAgent: {speed: 5, stoppingDistance: 0.75}}");
        agent.Warp(at);
        return agent;
    }
    static Vec3 Where(const NavAgent& agent) { return agent.GetTransform().Position(); }
    static bool HasArrived(const NavAgent& agent) {
        // The distance is taken in all three axes, so an agent under a destination left in the air
        // would not count as arrived.
        return glm::distance(Where(agent), agent.Destination()) <= agent.StoppingDistance();
    }
};

/// One put far off by a slip is left out, and the rest stay walkable.
TEST_F(NavigationTest, AFloorTooFarFromTheOthersIsLeftOutBeforeItFillsTheMemory) {
    PutFloor();
    PutFloor({0, 0, 20});
    // The names come from z, so the first is "Far1000", which the last check expects in the first
    // warning. Infinite extents are not needed to break the sums: 1e30 and NaN must be refused as
    // well.
    for (const Vec3& far : {Vec3(1000, 0, 1000), Vec3(0, 0, 1e30f), Vec3(NAN)})
        PutFloor(far).GetObject().SetName(fmt::format("Far{}", far.z));
    EXPECT_TRUE(NavMesh::NearestPoint({0, 0, 0}, 1));
    EXPECT_TRUE(NavMesh::NearestPoint({0, 0, 20}, 1));
    EXPECT_FALSE(NavMesh::NearestPoint({1000, 0, 1000}, 5));
    std::vector<std::string> warned;
    for (const std::string& line : Logged())
        if (line.find("lies beyond") != std::string::npos)
            warned.push_back(line);
    EXPECT_EQ(warned.size(), 3u) << testing::PrintToString(Logged());
    EXPECT_THAT(warned.front(), testing::HasSubstr("Far1000 lies beyond the 250000 square units"));
}

TEST_F(NavigationTest, AFloorGoesWithItsCollider) {
    Transform& floor = PutFloor();
    EXPECT_TRUE(NavMesh::NearestPoint({0, 0, 0}, 1));
    // The WalkableFloor stays behind, and without its collider it must no longer give a surface.
    DestroyImmediate(floor.Require<BoxCollider>());
    EXPECT_TRUE(RunUntil([] { return !NavMesh::NearestPoint({0, 0, 0}, 1); }));
}

TEST_F(NavigationTest, TheMeshFollowsTheFloorsThatAreThere) {
    EXPECT_FALSE(NavMesh::NearestPoint({0, 0, 0}, 100));
    Transform& floor = PutFloor();
    const Vec3 below = NavMesh::NearestPoint({3, 5, 2}, 10).value();
    EXPECT_LT(glm::distance(below, Vec3(3, 0, 2)), 0.001f);
    // The floor ends at x = 10 but the mesh about half a unit earlier, near 9.5. The area below is
    // therefore about 19 by 19.
    EXPECT_NEAR(NavMesh::NearestPoint({30, 0, 0}, 100).value().x, 9.5f, 0.3f);
    // The mesh's corner is near (9.5, 9.5), about 6.4 away from (14, 14) and so out of reach of 5.
    EXPECT_FALSE(NavMesh::NearestPoint({14, 0, 14}, 5));
    EXPECT_TRUE(NavMesh::NearestPoint({0, 0, 0}, 1, 1u << NavMesh::AreaFromName("Walkable")));
    EXPECT_FALSE(NavMesh::NearestPoint({0, 0, 0}, 1, 1u << 31));
    // An unknown name gives -1, which must not be used as a shift to make an area mask.
    EXPECT_EQ(NavMesh::AreaFromName("Lava"), -1);

    const auto [vertices, indices] = NavMesh::Triangulate();
    float area = 0;
    // Three indices make a triangle, and half the length of the cross product of two of its sides
    // is its area.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 corner = vertices.at(indices[i]);
        area += glm::length(glm::cross(vertices.at(indices[i + 1]) - corner, vertices.at(indices[i + 2]) - corner)) / 2;
    }
    EXPECT_NEAR(area, 19 * 19, 20);

    floor.GetObject().SetActive(false);
    // No frame runs in between, so the query itself has to notice that the floor is switched off.
    EXPECT_THAT(NavMesh::Triangulate().indices, testing::IsEmpty());
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallFacingItsWayAndStops) {
    PutFloor();
    Spawn("{position: [0, 1, 0], components: {BoxCollider: {size: [8, 2, 0.1]}}}");
    // The wall reaches from x = -4 to 4 across the straight way at x = 1, so the shorter way leads
    // round the end at x = 4.
    NavAgent& agent = PutAgent({1, 0, -5});
    agent.SetDestination({1, 3, 5});
    // A destination that is not finite must leave the earlier one in force, or the agent would not
    // cross z = 0.
    agent.SetDestination(Vec3(-std::numeric_limits<float>::infinity()));
    ASSERT_TRUE(RunUntil([&] { return Where(agent).z > 0; }));
    EXPECT_GT(Where(agent).x, 4);
    EXPECT_GT(agent.GetTransform().Forward().z, 0.7f);

    // The destination was given at y = 3, so this holds only once it has been brought down to the
    // mesh.
    ASSERT_TRUE(RunUntil([&] { return HasArrived(agent); }, 2));
    agent.SetSpeed(0);
    RunSeconds(0.5f);
    const Vec3 rest = Where(agent);
    agent.SetDestination({-8, 0, 8});
    RunSeconds(0.5f);
    EXPECT_EQ(Where(agent), rest);
}

TEST_F(NavigationTest, ACrowdStaysOnItsPlatformAndSpreadsOut) {
    PutFloor();
    // This platform begins at z = 16 and the first ends at z = 10, so the crowd can't reach its
    // destination and gathers on its own side.
    PutFloor({0, 0, 26});
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(&PutAgent({i % 8 - 4, 0, i / 8}));
        crowd.back()->SetDestination({0, 0, 26});
    }
    RunSeconds(5);
    float room = 0;
    for (const NavAgent* agent : crowd) {
        EXPECT_GT(Where(*agent).z, 1);
        EXPECT_LT(Where(*agent).z, 10);
        // Larger than any distance on the floor, whose diagonal is about 28.
        float nearest = 100;
        for (const NavAgent* other : crowd)
            if (other != agent)
                nearest = std::min(nearest, glm::distance(Where(*agent), Where(*other)));
        room += nearest;
    }
    // The mean distance to the nearest neighbour shows that the agents did not pile up on the one
    // point they all want.
    EXPECT_GT(room / crowd.size(), 0.6f);
}

TEST_F(NavigationTest, AHaltedAgentStandsUprightAndFirm) {
    PutFloor();
    // Of the authored rotation only the yaw of 90 may remain, which faces along x. Pitch and roll
    // are dropped.
    auto& post = Spawn<NavAgent>("{rotation: [40, 90, 70], components: {NavAgent: {halted: true}}}");
    post.SetDestination({5, 0, 0});
    // The walker's way leads almost through the post, which must be walked round and not pushed
    // aside.
    NavAgent& walker = PutAgent({0.1f, 0, -4});
    walker.SetDestination({0, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return HasArrived(walker); }));
    EXPECT_EQ(Where(post), Vec3(0));
    EXPECT_NEAR(post.GetTransform().Forward().x, 1, 1e-4);
    EXPECT_NEAR(post.GetTransform().Up().y, 1, 1e-4);
}

TEST_F(NavigationTest, ARisingFloorCarriesItsAgentAndIsRebuiltOnlyAtRest) {
    Transform& floor = PutFloor({0, -6, 0});
    NavAgent& agent = PutAgent({0, -6, 0});
    agent.GetTransform().SetParent(&floor);
    RunFrames();
    for (int frame = 1; frame <= 30; ++frame) {
        floor.SetPosition({0, -6 + frame / 5.0f, 0});
        RunFrames();
        EXPECT_TRUE(agent.IsOnMesh());
        // While the floor moves, the mesh stays where it was built, at -6, yet the agent still
        // counts as on it. The last pass brings the floor to -6 + 30 / 5 = 0.
        EXPECT_NEAR(NavMesh::NearestPoint({0, 0, 0}, 10).value().y, -6, 0.001);
    }
    // One frame in which the floor stands still is what lets the mesh be built anew, at height 0.
    RunFrames();
    agent.SetDestination({5, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return HasArrived(agent); }, 2));
    EXPECT_NEAR(Where(agent).y, 0, 0.001);
}

TEST_F(NavigationTest, ASwitchedOffAgentLetsGoAndWalksOnFromWhereItIsPut) {
    PutFloor();
    NavAgent& agent = PutAgent({0, 0, 0});
    agent.SetTurnsItself(false);
    agent.SetDestination({-8, 0, 0});
    RunFrames(5);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnMesh());
    // The floor ends at x = 10, so switching the agent on here finds no mesh to stand on.
    agent.GetTransform().SetPosition({20, 0, 0});
    agent.SetEnabled(true);
    RunFrames(5);
    EXPECT_FALSE(agent.IsOnMesh());

    agent.GetTransform().SetPosition({5, 0, 0});
    RunFrames(10);
    // Less than 5, since the agent still heads for x = -8: the destination outlives both the
    // switching off and the time off the mesh.
    EXPECT_NEAR(Where(agent).x, 4.6f, 0.3f);
    EXPECT_EQ(agent.GetTransform().Forward(), WorldForward);
}

} // namespace
