#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

struct ColliderProxy;

/// The pairs of colliders that touch, from step to step, and the telling of it: first those that have parted, then
/// the others, the longest switched on first. A callback may switch off or destroy anything. A contact that a
/// collider's gate holds is not told (ContactGate).
class Contacts {
public:
    enum class Kind { Trigger, Collision };

    explicit Contacts(Kind kind) : kind(kind) {}

    /// They touch in this step.
    void Add(const ColliderProxy& a, const ColliderProxy& b);
    /// Ends the step.
    void Deliver();

private:
    struct Side {
        std::uint64_t id = 0; ///< Of the proxy.
        Ref<Collider> collider;
        Ref<RigidBody> body;
        // Only to ask ahead for memory. The object's lasts through the step that found the contact, destroyed or
        // not; the proxy may be gone.
        const SceneObject* object = nullptr;
        const ColliderProxy* proxy = nullptr;
    };
    using Ids = std::pair<std::uint64_t, std::uint64_t>; ///< Of the two proxies, the lower first.
    struct Contact {
        Side first, second;

        Ids Key() const { return {first.id, second.id}; }
    };
    using Cursor = std::vector<Contact>::const_iterator;

    /// Moves `cursor` on to `key` or past where it would be. Both lists are sorted, and searched in rising order, so
    /// a whole pass costs as much as walking them once, where a search for each key would cost a logarithm more.
    static bool Reaches(Cursor& cursor, Cursor end, const Ids& key);

    /// Ask for the memory that telling the contact `lead` places ahead will touch: first what it points to, then
    /// what that points to.
    void PrefetchAhead(std::size_t index, std::size_t lead) const;
    static bool IsLive(const Side& side);
    static bool Admits(const Contact& contact);
    void Tell(const Contact& contact, TriggerPhase phase) const;
    void Tell(const Side& side, const Side& other, TriggerPhase phase) const;

    /// Puts `found` in order, without repeats. Their keys are sorted apart from them, which is cheaper than moving
    /// whole contacts about.
    void SortFound();

    Kind kind;
    std::vector<Contact> known; ///< From the last step, in order.
    std::vector<Contact> found;
    std::vector<std::pair<Ids, std::uint32_t>> order; ///< Keys of `found`, with their places there.
    std::vector<Contact> sorted;
};

} // namespace engine
