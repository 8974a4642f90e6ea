/*
 * Finds the box round a moved box without visiting its corners: the matrix's absolute columns give
 * its farthest reach.
 */
#include "engine/math/Shapes.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {matrix * Vec4(center, 1), reach * extents};
}

} // namespace engine
