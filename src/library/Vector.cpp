/*
 * Builds the ring by stepping an angle round the full turn.
 */
#include "library/Vector.h"

#include <algorithm>
#include <cmath>

namespace KestroLibrary::Vector {

std::vector<engine::Vec3> CirclePointsList(int segments, float radius, float offsetAngle) {
    // A count of zero or less gives an empty list, so the division by segments below is never
    // reached with zero.
    std::vector<engine::Vec3> points(static_cast<std::size_t>(std::max(segments, 0)));
    float angle = offsetAngle;
    for (engine::Vec3& point : points) {
        const float radians = glm::radians(angle);
        point = {std::sin(radians) * radius, 0, std::cos(radians) * radius};
        // Four segments from offset 0 give 0, 90, 180 and 270 degrees; the starting point is not
        // repeated at 360.
        angle += 360.0f / static_cast<float>(segments);
    }
    return points;
}

} // namespace KestroLibrary::Vector
