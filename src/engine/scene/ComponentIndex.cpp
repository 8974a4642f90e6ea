/*
 * Keeps one doubly linked list per component class, threaded through a table indexed by handle
 * slot, and caches which classes each kind accepts. Add keeps that cache up to date when a class
 * first appears; searches then walk only the matching lists and skip members on inactive objects.
 */
#include "engine/scene/ComponentIndex.h"

#include <algorithm>

namespace engine {

void ComponentIndex::Add(Component& component) {
    const Slot slot = component.GetHandle().slot;
    if (slot >= links.size())
        links.resize(slot + 1);
    if (links[slot].member)
        return;
    Bucket& bucket = BucketOf(component.GetType());
    // The first component of a class is tested against the kinds already cached; without this,
    // their later searches would miss the class.
    if (!bucket.type) {
        bucket.type = &component.GetType();
        for (auto& [kind, matches] : bucketsByKind)
            if (kind->accepts(component))
                matches.push_back(bucket.type->number);
    }
    // Appends at the end. Slots 5 and then 9 in an empty bucket give first 5, last 9, 5's next 9
    // and 9's previous 5.
    links[slot] = {bucket.last, 0, true};
    (bucket.last ? links[bucket.last].next : bucket.first) = slot;
    bucket.last = slot;
}

void ComponentIndex::Remove(const Component& component) {
    const Slot slot = component.GetHandle().slot;
    if (slot >= links.size() || !links[slot].member)
        return;
    // Clearing the link also resets `member`, so a second Remove does nothing and the slot can be
    // added again.
    const Link link = std::exchange(links[slot], {});
    Bucket& bucket = BucketOf(component.GetType());
    (link.previous ? links[link.previous].next : bucket.first) = link.next;
    (link.next ? links[link.next].previous : bucket.last) = link.previous;
}

template <class Visit>
void ComponentIndex::ForEachMember(const Bucket& bucket, const Visit& visit) const {
    // The next link is read after the visit, so a visit that removed its own member would end the
    // loop early.
    for (Slot slot = bucket.first; slot; slot = links[slot].next)
        visit(*static_cast<Component*>(detail::slots[slot].object));
}

ComponentIndex::Bucket& ComponentIndex::BucketOf(const TypeInfo& type) {
    if (type.number >= buckets.size())
        buckets.resize(type.number + 1);
    return buckets[type.number];
}

const std::vector<std::size_t>& ComponentIndex::BucketsOf(const ObjectKind& kind) {
    const auto [entry, isNew] = bucketsByKind.try_emplace(&kind);
    if (isNew)
        for (const Bucket& bucket : buckets)
            if (bucket.type && kind.accepts(*bucket.type->create()))
                entry->second.push_back(bucket.type->number);
    return entry->second;
}

std::vector<Component*> ComponentIndex::Find(const ObjectKind& kind) {
    std::vector<Component*> found;
    Find(kind, found);
    return found;
}

void ComponentIndex::Find(const ObjectKind& kind, std::vector<Component*>& found) {
    found.clear();
    for (const std::size_t number : BucketsOf(kind))
        ForEachMember(buckets[number], [&](Component& member) {
            if (member.GetObject().IsActive())
                found.push_back(&member);
        });
    // Members come grouped by class, so the sort restores one order across the classes.
    std::ranges::sort(found, {}, &Component::Serial);
}

Component* ComponentIndex::FindFirst(const ObjectKind& kind) {
    Component* first = nullptr;
    for (const std::size_t number : BucketsOf(kind))
        ForEachMember(buckets[number], [&](Component& member) {
            if (member.GetObject().IsActive() && (!first || member.Serial() < first->Serial()))
                first = &member;
        });
    return first;
}

} // namespace engine
