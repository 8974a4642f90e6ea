/*
 * Picks a point at the object's own height in disc mode, or in its right and forward plane in box
 * mode.
 */
#include "library/components/RandomPositionRange.h"

#include "engine/math/Random.h"
#include "library/Vector.h"

#include <algorithm>

using namespace engine;

namespace KestroLibrary {

void RandomPositionRange::Describe(TypeBuilder<RandomPositionRange>& type) {
    type.Field("useBox", &RandomPositionRange::useBox);
}

Vec3 RandomPositionRange::GetPosition() const {
    const Transform& own = GetTransform();
    const Vec3 range = own.WorldScale();
    if (useBox) {
        // The scale is a half extent: an x scale of 3 spans -3 to 3.
        const float across = Random::Range(-range.x, range.x);
        const float along = Random::Range(-range.z, range.z);
        return own.Position() + own.Right() * across + own.Forward() * along;
    }
    // The largest axis sets the radius, height included, so a scale of (1, 5, 2) reaches 5.
    const float radius = std::max({range.x, range.y, range.z});
    return own.Position() + Vector::WithY(Random::InsideUnitSphere(), 0) * radius;
}

} // namespace KestroLibrary
