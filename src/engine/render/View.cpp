/*
 * Builds a camera's clip matrix and the six planes of its view, against which Sees tests boxes.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

View::View(const Vec3& position, const Quat& rotation, const Vec2& slopes, float nearClip, float farClip)
    : position(position), right(rotation * WorldRight), up(rotation * WorldUp), forward(rotation * WorldForward),
      slopes(slopes) {
    const Vec2 half = slopes * nearClip;
    worldToClip = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) *
                  glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    // A point is inside where -w <= x <= w, so w + x >= 0 and w - x >= 0 are two planes; y and z
    // give the others.
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& bounds) const {
    // The extents add how far the box reaches inwards from its centre. Only the sign counts, so
    // the planes need no normalising.
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.extents) >= 0;
    });
}

} // namespace engine
