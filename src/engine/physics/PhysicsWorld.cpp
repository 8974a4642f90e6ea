/*
 * Mirrors colliders and bodies as proxies, keeps these in line with the scene, and runs the
 * physics step and the queries. Sync refreshes a collider's volume, index entry and fixture once
 * its transform version has changed. Step moves the bodies, syncs the colliders to their new
 * places, and then finds and delivers contacts. Queries take candidates from the index through
 * IndexForQuery, bring them up to date in Settle, and only then read their volumes.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/PerRun.h"
#include "engine/base/Scratch.h"
#include "engine/content/Content.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// A change of size below this is rounding, and not worth a new shape.
constexpr float SizeTolerance = 1e-3f;

template <class Proxy>
Proxy* Append(std::vector<std::unique_ptr<Proxy>>& list, std::unique_ptr<Proxy> proxy) {
    // The slot is the proxy's own place in the list, which lets Erase find it without a search.
    proxy->slot = list.size();
    return list.emplace_back(std::move(proxy)).get();
}

template <class Proxy>
void Erase(std::vector<std::unique_ptr<Proxy>>& list, const Proxy* proxy) {
    // The last proxy takes over the freed slot, so its number changes before the swap. Erasing the
    // last one works too, as it then swaps with itself. The list does not keep its order.
    list.back()->slot = proxy->slot;
    std::swap(list[proxy->slot], list.back());
    list.pop_back();
}

bool ShareBody(const ColliderProxy& a, const ColliderProxy& b) {
    return a.body && a.body == b.body;
}

// Compares size alone, not place or turn. A radius going from 0.5 to 0.5004 with equal extents
// differs by 0.0004, which counts as the same.
bool SameSize(const Volume& a, const Volume& b) {
    return glm::distance(a.extents, b.extents) + std::abs(a.radius - b.radius) < SizeTolerance;
}

} // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return PerRun<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : settings(Content::Load<PhysicsSettings>("physics")) {}

void PhysicsWorld::Add(Collider& collider) {
    ColliderProxy& proxy = *Append(colliders, std::make_unique<ColliderProxy>(collider, ++lastId));
    proxy.body = collider.AttachedBody();
    proxy.isTrigger = collider.IsTrigger();
    // A character controller counts as a mover even without a body.
    proxy.isMover = proxy.body || dynamic_cast<CharacterController*>(&collider);
    proxy.volume = collider.GetVolume();
    proxy.layer = collider.GetObject().Layer();
    proxy.transformVersion = collider.GetTransform().Version();
    collider.proxy = &proxy;
    index.Insert(proxy);
    // The new proxy has no fixture yet; this is for the body, whose shape was made without this
    // collider.
    ForgetShape(proxy);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Goes first, because it needs the proxy and its link to the body, and Erase destroys the
    // proxy.
    ForgetShape(*collider.proxy);
    index.Remove(*collider.proxy);
    Erase(colliders, std::exchange(collider.proxy, nullptr));
}

void PhysicsWorld::Reshape(ColliderProxy& proxy) {
    ForgetShape(proxy);
    proxy.isTrigger = proxy.collider.IsTrigger();
    proxy.volume = proxy.collider.GetVolume();
    // The second argument is how far the centre moved. Here only the measures changed, so it is
    // zero.
    index.Update(proxy, Vec3(0));
}

void PhysicsWorld::Add(RigidBody& body) {
    body.proxy = Append(bodies, std::make_unique<BodyProxy>(body));
}

void PhysicsWorld::Remove(RigidBody& body) {
    Erase(bodies, std::exchange(body.proxy, nullptr));
}

void PhysicsWorld::ForgetShape(ColliderProxy& proxy) {
    proxy.fixture.reset();
    // A body that is not enabled has no proxy, and so no shape to forget.
    if (proxy.body && proxy.body->proxy)
        proxy.body->proxy->ForgetShape();
}

void PhysicsWorld::Relayer(ColliderProxy& proxy) {
    if (const int layer = proxy.object.Layer(); layer != proxy.layer) {
        ForgetShape(proxy);
        // Taken out under the old layer and put back under the new one, so the layer may change
        // only between the two calls.
        index.Remove(proxy);
        proxy.layer = layer;
        index.Insert(proxy);
    }
}

void PhysicsWorld::Sync(ColliderProxy& proxy) {
    const Collider& collider = proxy.collider;
    const std::uint32_t version = proxy.transform.Version();
    // Stores the new version and compares the old one in a single step, so an unmoved collider
    // costs almost nothing.
    if (std::exchange(proxy.transformVersion, version) == version)
        return;
    const Volume before = std::exchange(proxy.volume, collider.GetVolume());
    index.Update(proxy, proxy.volume.center - before.center);
    // Moving or turning keeps the fixture, which is then placed anew below; only a change of size
    // discards it. Triggers have no fixture to lose.
    if (!proxy.isTrigger && !SameSize(before, proxy.volume))
        ForgetShape(proxy);
    if (proxy.fixture)
        proxy.fixture->Place(PoseOf(proxy.volume));
}

// Gives a Solid of its own to each solid collider that no dynamic body carries: those without a
// body, with a kinematic one, or with a disabled one.
void PhysicsWorld::UpdateFixtures() {
    for (const auto& proxy : colliders) {
        if (proxy->isTrigger)
            continue;
        if (const RigidBody* body = proxy->body.Get(); body && body->proxy && !body->IsKinematic()) {
            // A collider of a dynamic body must not also stand in the world as a separate Solid.
            // This clears the one left from when the body was kinematic or disabled.
            proxy->fixture.reset();
            continue;
        }
        // Comes before the fixture is made, so that a new one starts from the current volume and
        // an old one is moved to it.
        Sync(*proxy);
        if (!proxy->fixture)
            proxy->fixture = std::make_unique<Solid>(dynamics, PooledVector<ColliderProxy*>{proxy.get()}, 0);
    }
}

void PhysicsWorld::FindTriggerContacts() {
    for (const auto& [a, b] : index.Pairs(settings)) {
        // Two triggers always notice each other, and one trigger notices a solid only if either of
        // them is a mover. A trigger resting in a wall gives 1 without a mover, and is passed
        // over. Two solids give 0, as their contacts come from the dynamics.
        const int triggerCount = a->isTrigger + b->isTrigger;
        const bool notice = triggerCount == 2 || (triggerCount == 1 && (a->isMover || b->isMover));
        if (notice && !ShareBody(*a, *b) && Overlap(a->volume, b->volume))
            triggers.Add(*a, *b);
    }
}

void PhysicsWorld::BeginFrame() {
    ForEachPrefetched(bodies, [&](BodyProxy& body) { body.RestorePose(); });
    // The first query of the frame has to look for moved colliders again, unless a step has synced
    // them before it.
    syncedThisFrame = false;
}

void PhysicsWorld::Step() {
    ForEachPrefetched(bodies, [&](BodyProxy& body) { body.BeginStep(dynamics, settings.Gravity()); });
    UpdateFixtures();
    dynamics.Step();
    ForEachPrefetched(bodies, [&](BodyProxy& body) { body.EndStep(); });
    // May go below zero for now; PoseForDrawing adds the frame's time. With a step of 0.02, a
    // value of 0.01 becomes -0.01 here, and a frame of 0.015 brings it to 0.005, a quarter of the
    // way.
    timeSinceStep -= Time::PhysicsStep;

    Scratch<std::pair<ColliderProxy*, ColliderProxy*>> touching;
    dynamics.Touching(*touching);
    for (const auto& [a, b] : *touching)
        collisions.Add(*a, *b);
    // Has to follow EndStep and precede the trigger search, which tests the volumes that this
    // refreshes.
    ForEachPrefetched(colliders, [&](ColliderProxy& proxy) { Sync(proxy); });
    syncedThisFrame = true;
    FindTriggerContacts();
    triggers.Deliver();
    collisions.Deliver();
}

void PhysicsWorld::PoseForDrawing() {
    // The clamp keeps the share passed to the bodies between 0 and 1, so they are never drawn
    // beyond a step.
    timeSinceStep = std::clamp(timeSinceStep + Time::Delta(), 0.0f, Time::PhysicsStep);
    ForEachPrefetched(bodies, [&](BodyProxy& body) { body.PoseForDrawing(timeSinceStep / Time::PhysicsStep); });
}

// One pass over the colliders serves all queries of a frame. Movers are left out here and brought
// up to date by Settle if the index returns them.
const ColliderIndex& PhysicsWorld::IndexForQuery() {
    // Movers are many, and their padded boxes last until the next step.
    if (!std::exchange(syncedThisFrame, true))
        for (const auto& proxy : colliders)
            if (!proxy->isMover)
                Sync(*proxy);
    return index;
}

// Sorting by serial makes results independent of the order in which the index finds things.
// Syncing may update the index, which is possible here because `found` is a list apart from it.
void PhysicsWorld::Settle(std::vector<ColliderProxy*>& found) {
    std::ranges::sort(found, {}, [](const ColliderProxy* proxy) { return proxy->collider.Serial(); });
    for (ColliderProxy* proxy : found)
        Sync(*proxy);
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const Vec3 end = ray.At(maxDistance);
    // A ray without length has no direction to test, so it hits nothing.
    if (IsZero(end - ray.origin))
        return std::nullopt;

    std::optional<RayHit> nearest;
    Scratch<ColliderProxy*> found;
    IndexForQuery().Along(ray.origin, end, layers, *found);
    Settle(*found);
    for (const ColliderProxy* proxy : *found) {
        // A sphere of radius 0 is the starting point itself. Colliders that it lies in or touches
        // are skipped, so a ray does not hit what it starts inside.
        if (Overlap(Volume::Sphere(ray.origin, 0), proxy->volume))
            continue;
        btCollisionWorld::ClosestRayResultCallback result(ToBullet(ray.origin), ToBullet(end));
        btCollisionObject unused;
        btCollisionWorld::rayTestSingle(ToBullet(ray.origin, NoRotation), ToBullet(end, NoRotation), &unused,
                                        ShapeOf(proxy->volume).get(), PoseOf(proxy->volume), result);
        // The fraction runs along the whole ray: 0.25 with a maxDistance of 40 is a distance of
        // 10. On a tie the collider with the lower serial stays, as only a smaller distance
        // replaces it. Triggers can be hit as well.
        const float distance = result.m_closestHitFraction * maxDistance;
        if (result.hasHit() && (!nearest || distance < nearest->distance))
            nearest = RayHit{&proxy->collider, ray.At(distance), distance, FromBullet(result.m_hitNormalWorld)};
    }
    return nearest;
}

void PhysicsWorld::Overlapping(const Volume& volume, LayerMask layers, std::vector<Collider*>& found) {
    Scratch<ColliderProxy*> near;
    // The index compares bounds only, so the exact test below still has to drop near misses.
    // Triggers are included.
    IndexForQuery().Near(volume.GetBounds(), layers, *near);
    Settle(*near);
    for (const ColliderProxy* proxy : *near)
        if (Overlap(volume, proxy->volume))
            found.push_back(&proxy->collider);
}

bool PhysicsWorld::IsAnyOverlapping(const Volume& volume, LayerMask layers) {
    Scratch<ColliderProxy*> near;
    IndexForQuery().Near(volume.GetBounds(), layers, *near);
    Settle(*near);
    return std::ranges::any_of(*near, [&](const ColliderProxy* proxy) { return Overlap(volume, proxy->volume); });
}

// The mover must have a proxy, which is read without a check. Volumes are copied out after the
// bounds test alone, so some may lie clear of `reach`. Triggers, the mover itself and colliders of
// its own body are left out.
void PhysicsWorld::ObstaclesFor(const Collider& mover, const Bounds& reach, std::vector<Volume>& obstacles) {
    Scratch<ColliderProxy*> near;
    IndexForQuery().Near(reach, settings.MetBy(mover.GetObject().Layer()), *near);
    Settle(*near);
    for (const ColliderProxy* proxy : *near)
        if (!proxy->isTrigger && proxy != mover.proxy && !ShareBody(*proxy, *mover.proxy))
            obstacles.push_back(proxy->volume);
}

} // namespace engine
