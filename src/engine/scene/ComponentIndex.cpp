#include "engine/scene/ComponentIndex.h"

#include <algorithm>

namespace engine {

void ComponentIndex::Bucket::Sweep() {
    std::erase_if(members, [](const Ref<Component>& member) { return !member; });
    sweepAt = 2 * members.size() + 16;
}

void ComponentIndex::Add(Component& component) {
    const auto [entry, isNew] = buckets.try_emplace(&component.GetType());
    Bucket& bucket = entry->second;
    if (isNew)
        for (auto& [kind, matches] : bucketsByKind)
            if (kind->accepts(component))
                matches.push_back(&bucket);
    if (bucket.members.size() >= bucket.sweepAt)
        bucket.Sweep();
    bucket.members.push_back(component);
}

const std::vector<ComponentIndex::Bucket*>& ComponentIndex::SweptBuckets(const ObjectKind& kind) {
    const auto [entry, isNew] = bucketsByKind.try_emplace(&kind);
    if (isNew)
        for (auto& [type, bucket] : buckets)
            if (kind.accepts(*type->create()))
                entry->second.push_back(&bucket);
    for (Bucket* bucket : entry->second)
        bucket->Sweep();
    return entry->second;
}

std::vector<Component*> ComponentIndex::Find(const ObjectKind& kind) {
    std::vector<Component*> found;
    Find(kind, found);
    return found;
}

void ComponentIndex::Find(const ObjectKind& kind, std::vector<Component*>& found) {
    found.clear();
    for (const Bucket* bucket : SweptBuckets(kind))
        for (const Ref<Component>& member : bucket->members)
            if (member->GetObject().IsActive())
                found.push_back(member.Get());
    std::ranges::sort(found, {}, &Component::Serial);
}

Component* ComponentIndex::FindFirst(const ObjectKind& kind) {
    Component* first = nullptr;
    for (const Bucket* bucket : SweptBuckets(kind))
        for (const Ref<Component>& member : bucket->members)
            if (member->GetObject().IsActive() && (!first || member->Serial() < first->Serial()))
                first = member.Get();
    return first;
}

} // namespace engine
