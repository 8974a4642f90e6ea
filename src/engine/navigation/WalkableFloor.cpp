/*
 * Lends the object's box collider to the navigation world while the component is enabled.
 * Validation refuses an object without a BoxCollider, which OnEnable relies on.
 */
#include "engine/navigation/WalkableFloor.h"

#include "engine/navigation/NavWorld.h"
#include "engine/physics/Collider.h"

namespace engine {

void WalkableFloor::Describe(TypeBuilder<WalkableFloor>&) {}

void WalkableFloor::OnValidate() {
    if (!Get<BoxCollider>())
        throw std::invalid_argument("a walkable floor needs a BoxCollider on its object");
}

void WalkableFloor::OnEnable() {
    NavWorld::Current().AddFloor(*this, Require<BoxCollider>());
}

void WalkableFloor::OnDisable() {
    NavWorld::Current().RemoveFloor(*this);
}

} // namespace engine
