#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace engine {

/// The scene's components by class, so that a search by type looks only at those that match.
class ComponentIndex {
public:
    void Add(Component& component);
    /// Those on active objects, in the order they came into the scene.
    std::vector<Component*> Find(const ObjectKind& kind);
    /// The same, put in `found`, for a caller that keeps its list from call to call.
    void Find(const ObjectKind& kind, std::vector<Component*>& found);
    /// The first of those, or null.
    Component* FindFirst(const ObjectKind& kind);

private:
    struct Bucket {
        std::vector<Ref<Component>> members;
        std::size_t sweepAt = 16; ///< The size at which destroyed members are next removed.

        void Sweep();
    };

    /// Those whose class `kind` accepts; each is swept first.
    const std::vector<Bucket*>& SweptBuckets(const ObjectKind& kind);

    std::unordered_map<const TypeInfo*, Bucket> buckets;
    std::unordered_map<const ObjectKind*, std::vector<Bucket*>> bucketsByKind;
};

} // namespace engine
