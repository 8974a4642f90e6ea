/*
 * Places constrained objects relative to their sources. OnCreate settles the offset once, enabling
 * puts a constraint on the shared list, and ApplyAll walks that list.
 */
#include "engine/physics/PositionConstraint.h"

#include "engine/scene/Enabled.h"

namespace engine {
void PositionConstraint::Describe(TypeBuilder<PositionConstraint>& type) {
    type.Required("source", &PositionConstraint::source)
        .Field("offset", &PositionConstraint::offset)
        .Field("locked", &PositionConstraint::locked)
        .Field("active", &PositionConstraint::active);
}

void PositionConstraint::ApplyAll() {
    // The offset is read without a check, which relies on OnCreate having filled it.
    for (const PositionConstraint* constraint : Enabled<PositionConstraint>::All())
        if (constraint->active && constraint->locked && constraint->source)
            constraint->GetTransform().SetPosition(constraint->source->Position() + *constraint->offset);
}

void PositionConstraint::OnCreate() {
    // An object at x = 3 with its source at x = 1 gets an offset of 2.
    if (!offset)
        offset = source ? GetTransform().Position() - source->Position() : Vec3(0);
}

void PositionConstraint::OnEnable() {
    Enabled<PositionConstraint>::Add(*this);
}

void PositionConstraint::OnDisable() {
    Enabled<PositionConstraint>::Remove(*this);
}

} // namespace engine
