#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace engine {

/// The scene's components by class, so that a search by type looks only at those that match. Each class's are
/// linked by the slots of their handles, so that coming and going never makes a list grow.
class ComponentIndex {
public:
    void Add(Component& component);
    /// When it is destroyed; one that is not in the index is left alone.
    void Remove(const Component& component);
    /// Those on active objects, in the order they came into the scene.
    std::vector<Component*> Find(const ObjectKind& kind);
    /// The same, put in `found`, for a caller that keeps its list from call to call.
    void Find(const ObjectKind& kind, std::vector<Component*>& found);
    /// The first of those, or null.
    Component* FindFirst(const ObjectKind& kind);

private:
    /// Slot 0 is no slot.
    using Slot = std::uint32_t;
    /// A member's neighbours in its bucket, by the slot of its handle.
    struct Link {
        Slot previous = 0;
        Slot next = 0;
        bool member = false;
    };
    /// In the order they were added.
    struct Bucket {
        const TypeInfo* type = nullptr; ///< Null while no component of its class has been added.
        Slot first = 0;
        Slot last = 0;
    };

    Bucket& BucketOf(const TypeInfo& type);
    /// The numbers of the classes that `kind` accepts.
    const std::vector<std::size_t>& BucketsOf(const ObjectKind& kind);
    /// Calls `visit` with each member of `bucket`.
    template <class Visit>
    void ForEachMember(const Bucket& bucket, const Visit& visit) const;

    std::vector<Link> links;
    std::vector<Bucket> buckets; ///< By the number of the class.
    std::unordered_map<const ObjectKind*, std::vector<std::size_t>> bucketsByKind;
};

} // namespace engine
