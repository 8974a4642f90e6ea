#include "engine/physics/PositionConstraint.h"

#include "engine/base/PerRun.h"

namespace engine {
namespace {

struct EnabledConstraints : std::vector<PositionConstraint*> {};

} // namespace

void PositionConstraint::Describe(TypeBuilder<PositionConstraint>& type) {
    type.Required("source", &PositionConstraint::source)
        .Field("offset", &PositionConstraint::offset)
        .Field("locked", &PositionConstraint::locked)
        .Field("active", &PositionConstraint::active);
}

void PositionConstraint::ApplyAll() {
    for (const PositionConstraint* constraint : PerRun<EnabledConstraints>())
        if (constraint->active && constraint->locked && constraint->source)
            constraint->GetTransform().SetPosition(constraint->source->Position() + *constraint->offset);
}

void PositionConstraint::OnCreate() {
    if (!offset)
        offset = source ? GetTransform().Position() - source->Position() : Vec3(0);
}

void PositionConstraint::OnEnable() {
    PerRun<EnabledConstraints>().push_back(this);
}

void PositionConstraint::OnDisable() {
    std::erase(PerRun<EnabledConstraints>(), this);
}

} // namespace engine
