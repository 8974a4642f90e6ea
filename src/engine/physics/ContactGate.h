#pragma once

namespace engine {

class Collider;

/// What the contacts of the colliders that carry it pass before either side hears of them, for a game whose rules
/// keep some contacts back for a while. It can only hold a contact, never make one up.
///
/// A contact held as it begins is asked about again at each step while the two still touch, and begins, with an enter,
/// at the first step that lets it through; one held later misses only that step's stay or knock. The end of a contact
/// that has begun is always told. `Admits` runs during the telling of a step: it may read anything and change nothing.
class ContactGate {
public:
    virtual bool Admits(const Collider& own, const Collider& other) const = 0;

protected:
    ~ContactGate() = default;
};

} // namespace engine
