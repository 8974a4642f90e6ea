/*
 * Hands its points to Ribbon as joints, each with its share of the way by count, not by distance.
 */
#include "engine/effects/LineRenderer.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Extends<Ribbon>().Field("points", &LineRenderer::points);
}

std::vector<Ribbon::Joint> LineRenderer::Joints() const {
    std::vector<Joint> joints;
    // At least 1, so a lone point gets 0. Three points get 0, 0.5 and 1.
    const auto stretches = static_cast<float>(std::max<std::size_t>(points.size(), 2) - 1);
    for (const Vec3& point : points)
        joints.push_back({point, static_cast<float>(joints.size()) / stretches});
    return joints;
}

} // namespace engine
