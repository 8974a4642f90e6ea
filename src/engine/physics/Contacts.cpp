/*
 * Turns the touching pairs of each step into enter, stay and exit calls, or into a single call per
 * collision. Add collects pairs in any order; Deliver sorts them, compares them with those known
 * from the step before, tells the differences and keeps the result as the next known list. Both
 * lists must stay sorted by key, since the comparison walks them side by side.
 */
#include "engine/physics/Contacts.h"

#include "engine/base/Prefetch.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace engine {

void Contacts::Add(const ColliderProxy& a, const ColliderProxy& b) {
    const Side sideA{a.id, a.collider, a.body, &a.object, &a}, sideB{b.id, b.collider, b.body, &b.object, &b};
    // The lower id goes first, so 7 with 3 and 3 with 7 both get the key (3, 7) and count as one
    // contact.
    found.push_back(a.id < b.id ? Contact{sideA, sideB} : Contact{sideB, sideA});
}

bool Contacts::Reaches(Cursor& cursor, Cursor end, const Ids& key) {
    while (cursor != end && cursor->Key() < key)
        ++cursor;
    // The cursor stays on a match and never goes back, so keys must be asked for in rising order.
    return cursor != end && cursor->Key() == key;
}

void Contacts::SortFound() {
    order.clear();
    for (std::size_t i = 0; i < found.size(); ++i)
        order.emplace_back(found[i].Key(), static_cast<std::uint32_t>(i));
    // Equal keys fall in order of their places, so the first one found is the one kept.
    std::ranges::sort(order);
    sorted.clear();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (i == 0 || order[i].first != order[i - 1].first)
            sorted.push_back(found[order[i].second]);
    std::swap(found, sorted);
}

void Contacts::Deliver() {
    SortFound();

    // Collisions have no exit; a pair that has parted just drops out of the known list.
    if (kind == Kind::Trigger) {
        Cursor inFound = found.begin();
        // Liveness is not asked here, so a collider that was switched off still gets its exit;
        // Tell passes over destroyed ones.
        for (const Contact& contact : known)
            if (!Reaches(inFound, found.end(), contact.Key()))
                Tell(contact, TriggerPhase::Exit);
    }

    // A contact that ended before it was told is forgotten, so that no exit comes without its enter.
    auto kept = found.begin();
    Cursor inKnown = known.begin();
    for (std::size_t i = 0; i < found.size(); ++i) {
        PrefetchAhead(i + 2 * PrefetchLead, 2 * PrefetchLead);
        PrefetchAhead(i + PrefetchLead, PrefetchLead);
        const Contact& contact = found[i];
        const bool isNew = !Reaches(inKnown, known.end(), contact.Key());
        // A collision is told only when new, a trigger contact at every step. Liveness is checked
        // at each contact because an earlier callback may have switched off or destroyed either
        // side.
        const bool isTold =
            (isNew || kind == Kind::Trigger) && IsLive(contact.first) && IsLive(contact.second) && Admits(contact);
        if (isTold)
            Tell(contact, isNew ? TriggerPhase::Enter : TriggerPhase::Stay);
        // A new contact that was not told is dropped, so it counts as new again at the next step
        // and can still begin with an enter. A known one stays even when held, or its exit would
        // be lost. `kept` never overtakes `i`, so writing in place spoils nothing unread.
        if (isTold || !isNew)
            *kept++ = contact;
    }
    // Swapped rather than copied, so that both lists keep the room they grew to.
    found.erase(kept, found.end());
    std::swap(known, found);
    found.clear();
}

void Contacts::PrefetchAhead(std::size_t index, std::size_t lead) const {
    if (index >= found.size())
        return;
    for (const Side* side : {&found[index].first, &found[index].second}) {
        if (lead > PrefetchLead) {
            side->collider.GetHandle().PrefetchSlot();
            side->body.GetHandle().PrefetchSlot();
            PrefetchWhole(side->object);
            PrefetchWhole(side->proxy);
        } else {
            Prefetch(side->object->Components().data());
            PrefetchWhole(side->collider.Get());
            PrefetchWhole(side->body.Get());
        }
    }
}

bool Contacts::IsLive(const Side& side) {
    // The id must match too: a collider switched off and on again has another proxy, and this
    // contact belongs to the old one.
    return side.collider && side.collider->proxy && side.collider->proxy->id == side.id;
}

bool Contacts::Admits(const Contact& contact) {
    const Collider &first = *contact.first.collider, &second = *contact.second.collider;
    return (!first.gate || first.gate->Admits(first, second)) && (!second.gate || second.gate->Admits(second, first));
}

void Contacts::Tell(const Contact& contact, TriggerPhase phase) const {
    Tell(contact.first, contact.second, phase);
    Tell(contact.second, contact.first, phase);
}

void Contacts::Tell(const Side& side, const Side& other, TriggerPhase phase) const {
    const auto deliver = [&](SceneObject& receiver) {
        // Asked before each call, as the one before may have destroyed the other collider or
        // switched off the receiver.
        if (!receiver.IsActive() || !other.collider)
            return;
        if (kind == Kind::Trigger)
            receiver.DeliverTrigger(phase, *other.collider);
        else
            receiver.DeliverCollision({*other.collider});
    };
    if (!side.collider)
        return;
    SceneObject& object = side.collider->GetObject();
    deliver(object);
    // The body's object hears of it as well, but not twice when the collider sits on that same
    // object.
    if (side.body && &side.body->GetObject() != &object)
        deliver(side.body->GetObject());
}

} // namespace engine
