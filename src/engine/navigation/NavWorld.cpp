/*
 * Keeps one navigation mesh, and a Detour crowd on it, in step with the scene. Changes to floors
 * only mark the mesh stale; Mesh() rebuilds it, and the crowd with it, when next asked. Update
 * first steers the agents from where their objects stand, then lets the crowd move them, then
 * writes the results to the transforms. An agent's crowdIndex is a slot in the present crowd, so
 * MakeCrowd has all agents leave before it replaces that crowd.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/navigation/CrowdTuning.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkableFloor.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int MinCrowdSize = 32;
/// An agent this close to the mesh is put on it.
constexpr float JoinDistance = 1.5f;
/// Most questions are about points on or beside the mesh, and a small search is cheaper.
constexpr float CloseSearch = 1;
/// A destination that has moved less than this keeps its path.
constexpr float ReplanDistance = 0.25f;
/// An object this far from where its agent left it was moved by something else.
constexpr float CarriedDistance = 1e-3f;
constexpr float Acceleration = 30;
constexpr float TurningRate = 540; ///< Degrees a second.
constexpr float MinTurningSpeed = 0.3f;

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

// Obstacles are cut out only when the mesh is built. WatchFloors looks at floors alone, so an
// obstacle that moves does not by itself bring a rebuild.
std::vector<Volume> FindObstacles() {
    std::vector<Volume> obstacles;
    for (const Collider* collider : FindAll<Collider>())
        if (collider->IsEnabled() && !collider->IsTrigger() && !collider->AttachedBody() &&
            !collider->Get<CharacterController>() && !collider->Get<WalkableFloor>())
            obstacles.push_back(collider->GetVolume());
    return obstacles;
}

} // namespace

NavWorld& NavWorld::Current() {
    return PerRun<NavWorld>();
}

void NavWorld::AddFloor(const WalkableFloor& owner, Collider& collider) {
    floors.push_back({&owner, collider, collider.GetVolume()});
    stale = true;
}

void NavWorld::RemoveFloor(const WalkableFloor& owner) {
    std::erase_if(floors, [&](const Floor& floor) { return floor.owner == &owner; });
    stale = true;
}

void NavWorld::Add(NavAgent& agent) {
    agents.push_back(&agent);
    agent.lastPosition = agent.GetTransform().Position();
    // getAgentCount is the number of slots, not of agents in use. A 33rd agent outgrows 32 slots,
    // and the new crowd gets 66.
    if (crowd && std::ssize(agents) > crowd->getAgentCount())
        MakeCrowd();
}

void NavWorld::Remove(NavAgent& agent) {
    Leave(agent);
    std::erase(agents, &agent);
}

void NavWorld::WatchFloors() {
    for (Floor& floor : floors) {
        const Volume volume = floor.collider ? floor.collider->GetVolume() : Volume();
        // A floor makes the mesh stale once it has stood still for a frame somewhere other than
        // where it was built, so a moving platform does not cause a rebuild every frame. A
        // destroyed collider counts as an empty volume.
        if (std::exchange(floor.seen, volume) == volume && volume != floor.built)
            stale = true;
    }
}

const dtNavMesh* NavWorld::Mesh() {
    if (std::exchange(stale, false))
        Rebuild();
    return mesh.get();
}

void NavWorld::Rebuild() {
    std::vector<Volume> volumes;
    std::erase_if(floors, [](const Floor& floor) { return !floor.collider; });
    for (Floor& floor : floors)
        volumes.push_back(floor.built = floor.collider->GetVolume());
    const std::vector<bool> covered = CoveredFloors(volumes);
    std::vector<Volume> laid;
    std::vector<const WalkableFloor*> outside;
    for (std::size_t i = 0; i < floors.size(); ++i)
        if (covered[i])
            laid.push_back(volumes[i]);
        else
            outside.push_back(floors[i].owner);
    if (std::exchange(leftOut, outside) != outside)
        for (const WalkableFloor* floor : outside)
            Log::Warning(fmt::format("{} lies beyond the {} square units that the navigation mesh spreads over, so "
                                     "nothing walks on it",
                                     floor->GetObject().Path(), MaxGround));
    mesh = BuildNavMesh(laid, FindObstacles());
    MakeCrowd();
}

void NavWorld::MakeCrowd() {
    for (NavAgent* agent : agents)
        Leave(*agent);
    crowd.reset();
    if (!mesh)
        return;
    crowd = std::make_unique<dtCrowd>();
    InitCrowd(*crowd, std::max(MinCrowdSize, 2 * static_cast<int>(agents.size())), *mesh);
}

std::optional<NavWorld::Spot> NavWorld::Nearest(const Vec3& point, float maxDistance) {
    if (!Mesh() || !std::isfinite(LengthSquared(point)))
        return std::nullopt;
    for (const float reach : {std::min(CloseSearch, maxDistance), maxDistance}) {
        const Vec3 extents(reach);
        Spot spot;
        crowd->getNavMeshQuery()->findNearestPoly(&point.x, &extents.x, crowd->getFilter(0), &spot.polygon,
                                                  &spot.point.x);
        // The search covers a box, whose corners lie farther off than `reach`: with a reach of 1,
        // a point 0.9 away on two axes is at 1.27 and is left to the wider search.
        if (spot.polygon && glm::distance(spot.point, point) <= reach)
            return spot;
    }
    return std::nullopt;
}

std::optional<Vec3> NavWorld::NearestPoint(const Vec3& point, float maxDistance) {
    const std::optional<Spot> spot = Nearest(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

bool NavWorld::Join(NavAgent& agent) {
    // Mesh() comes first: a rebuild takes the agent out of the crowd, and its index must be read
    // after that.
    if (Mesh() && agent.crowdIndex < 0) {
        if (const auto spot = Nearest(agent.GetTransform().Position(), JoinDistance)) {
            const dtCrowdAgentParams params = CrowdParams(agent.radius, Acceleration);
            agent.crowdIndex = crowd->addAgent(&spot->point.x, &params);
        }
    }
    return agent.crowdIndex >= 0;
}

void NavWorld::Leave(NavAgent& agent) {
    if (agent.crowdIndex >= 0)
        crowd->removeAgent(std::exchange(agent.crowdIndex, -1));
    // With no planned end on record, Steer asks for a path again after the agent rejoins.
    agent.pathEnd.reset();
}

void NavWorld::Steer(NavAgent& agent) {
    const Vec3 position = agent.GetTransform().Position();
    agent.carried = glm::distance(std::exchange(agent.lastPosition, position), position) > CarriedDistance;
    // The destination outlasts the ride, so the agent walks on after a frame in which nothing else
    // moved it.
    if (agent.carried)
        return Leave(agent);
    if (!Join(agent))
        return;

    const Vec3 goal = agent.Destination();
    const bool arrived = glm::distance(position, goal) <= agent.stoppingDistance;
    crowd->getEditableAgent(agent.crowdIndex)->params.maxSpeed =
        arrived || agent.halted ? 0 : std::max(agent.speed, 0.0f);
    // Close to the end the path must be exact, or the agent could stop short of arriving.
    const float slack = std::min(ReplanDistance, agent.stoppingDistance / 2);
    // The slack is 0.15 for a stopping distance of 0.3, 0.25 from 0.5 upwards, and 0 when the
    // agent must reach the point itself.
    if (!agent.destination || (agent.pathEnd && glm::distance(*agent.pathEnd, goal) <= slack))
        return;
    // Noted even when no polygon is found, so that a goal off the mesh is not searched for again
    // every frame.
    agent.pathEnd = goal;
    if (const auto spot = Nearest(goal, JoinDistance))
        crowd->requestMoveTarget(agent.crowdIndex, spot->polygon, &spot->point.x);
}

void NavWorld::Follow(NavAgent& agent) const {
    dtCrowdAgent& walker = *crowd->getEditableAgent(agent.crowdIndex);
    // The crowd may have pushed a halted walker aside, so it is put back where its object stands.
    if (agent.halted) {
        std::copy_n(&agent.lastPosition.x, 3, walker.npos);
        std::fill_n(walker.vel, 3, 0.0f);
        return;
    }
    Transform& transform = agent.GetTransform();
    if (const Vec3 position = ToVec3(walker.npos); position != agent.lastPosition)
        transform.SetPosition(agent.lastPosition = position);

    const Vec3 heading(walker.vel[0], 0, walker.vel[2]);
    if (!agent.turnsItself || glm::length(heading) < MinTurningSpeed)
        return;
    const Quat facing = LookRotation(heading);
    // The dot product is the cosine of half the angle between the rotations; its sign is dropped
    // because a quaternion and its negative are the same rotation. 0.7071 gives 45 degrees,
    // doubled to 90.
    const float degreesLeft = glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(facing, transform.Rotation())))));
    const float degrees = TurningRate * Time::Delta();
    // A frame of 1/60 s allows 9 degrees, a tenth of the way when 90 are left. The comparison also
    // keeps a remainder of 0 out of the division.
    transform.SetRotation(degreesLeft <= degrees ? facing : Slerp(transform.Rotation(), facing, degrees / degreesLeft));
}

void NavWorld::Update() {
    if (Time::Delta() <= 0)
        return;
    WatchFloors();
    if (agents.empty() || !Mesh())
        return;
    for (NavAgent* agent : agents)
        Steer(*agent);
    crowd->update(Time::Delta(), nullptr);
    for (NavAgent* agent : agents)
        if (agent->crowdIndex >= 0)
            Follow(*agent);
}

} // namespace engine
