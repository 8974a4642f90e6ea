#include "engine/scene/ComponentIndex.h"

#include <algorithm>

namespace engine {

void ComponentIndex::Add(Component& component) {
    const Slot slot = component.GetHandle().slot;
    if (slot >= links.size())
        links.resize(slot + 1);
    if (links[slot].member)
        return;
    const auto [entry, isNew] = buckets.try_emplace(&component.GetType());
    Bucket& bucket = entry->second;
    if (isNew)
        for (auto& [kind, matches] : bucketsByKind)
            if (kind->accepts(component))
                matches.push_back(&bucket);
    links[slot] = {bucket.last, 0, true};
    (bucket.last ? links[bucket.last].next : bucket.first) = slot;
    bucket.last = slot;
}

void ComponentIndex::Remove(const Component& component) {
    const Slot slot = component.GetHandle().slot;
    if (slot >= links.size() || !links[slot].member)
        return;
    const Link link = std::exchange(links[slot], {});
    Bucket& bucket = buckets.at(&component.GetType());
    (link.previous ? links[link.previous].next : bucket.first) = link.next;
    (link.next ? links[link.next].previous : bucket.last) = link.previous;
}

template <class Visit>
void ComponentIndex::ForEachMember(const Bucket& bucket, const Visit& visit) const {
    for (Slot slot = bucket.first; slot; slot = links[slot].next)
        visit(*static_cast<Component*>(detail::slots[slot].object));
}

const std::vector<ComponentIndex::Bucket*>& ComponentIndex::BucketsOf(const ObjectKind& kind) {
    const auto [entry, isNew] = bucketsByKind.try_emplace(&kind);
    if (isNew)
        for (auto& [type, bucket] : buckets)
            if (kind.accepts(*type->create()))
                entry->second.push_back(&bucket);
    return entry->second;
}

std::vector<Component*> ComponentIndex::Find(const ObjectKind& kind) {
    std::vector<Component*> found;
    Find(kind, found);
    return found;
}

void ComponentIndex::Find(const ObjectKind& kind, std::vector<Component*>& found) {
    found.clear();
    for (const Bucket* bucket : BucketsOf(kind))
        ForEachMember(*bucket, [&](Component& member) {
            if (member.GetObject().IsActive())
                found.push_back(&member);
        });
    std::ranges::sort(found, {}, &Component::Serial);
}

Component* ComponentIndex::FindFirst(const ObjectKind& kind) {
    Component* first = nullptr;
    for (const Bucket* bucket : BucketsOf(kind))
        ForEachMember(*bucket, [&](Component& member) {
            if (member.GetObject().IsActive() && (!first || member.Serial() < first->Serial()))
                first = &member;
        });
    return first;
}

} // namespace engine
