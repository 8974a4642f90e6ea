/*
 * Measures gaps and overlaps between boxes, capsules and spheres. GapBetween moves the round
 * volume's line into the other's space, where LocalGap finds the nearest point, and turns the
 * answer back. Two boxes have no round side, so Overlap sends them to a separating axis test
 * instead.
 */
#include "engine/physics/Volume.h"

namespace engine {
namespace {

// Each step halves the line, so 14 leave 1/16384 of it: about 0.00012 for a length of 2.
constexpr int LineSearchSteps = 14;

bool IsSphere(const Volume& volume) {
    return !volume.isBox && volume.extents.y == 0;
}

/// From a point in the volume's own space.
Gap LocalGap(const Vec3& point, const Volume& volume) {
    // Clamping finds the nearest point of the box or line. For a box with extents of 1, the point
    // (3, 0, 0) gives (2, 0, 0), a distance of 2.
    const Vec3 outside = point - glm::clamp(point, -volume.extents, volume.extents);
    if (const float distance = glm::length(outside); distance > 0)
        return {distance - volume.radius, outside / distance};
    // The point is on the line itself, where no direction is nearest, so one across the upright
    // line is chosen.
    if (!volume.isBox)
        return {-volume.radius, WorldRight};

    const Vec3 depth = volume.extents - glm::abs(point);
    // Picks the nearest face, preferring y and then x on a tie. With extents of 1, the point (0.5,
    // -0.9, 0) has depths (0.5, 0.1, 1), so the way out is down by 0.1.
    const int axis = depth.y <= std::min(depth.x, depth.z) ? 1 : depth.x <= depth.z ? 0 : 2;
    Vec3 away(0);
    away[axis] = point[axis] < 0 ? -1 : 1;
    return {-depth[axis], away};
}

/// The distance to a convex volume has one minimum along a line, so halving finds it.
Gap LocalGap(Vec3 from, Vec3 to, const Volume& volume) {
    const Vec3 along = to - from;
    // If the distance does not shrink from the start, the start is nearest. A sphere's line has no
    // length, so it ends here.
    if (const Gap gap = LocalGap(from, volume); glm::dot(gap.away, along) >= 0)
        return gap;
    Gap gap;
    for (int step = 0; step < LineSearchSteps; ++step) {
        const Vec3 middle = (from + to) * 0.5f;
        gap = LocalGap(middle, volume);
        (glm::dot(gap.away, along) < 0 ? from : to) = middle;
    }
    return gap;
}

/// They overlap unless a face of one, or an edge of each, gives an axis that parts them.
bool BoxesOverlap(const Volume& a, const Volume& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
    const auto parts = [&](const Vec3& axis) {
        // Multiplying from the left expresses the axis in each box's own axes. The axis needs no
        // unit length, since both sides of the comparison scale with it.
        const float reach = glm::dot(glm::abs(axis * axesA), a.extents) + glm::dot(glm::abs(axis * axesB), b.extents);
        return !IsZero(axis) && std::abs(glm::dot(axis, b.center - a.center)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (parts(axesA[i]) || parts(axesB[i]))
            return false;
        // Parallel edges give a zero cross product, which `parts` ignores. Boxes that just touch
        // count as overlapping.
        for (int j = 0; j < 3; ++j)
            if (parts(glm::cross(axesA[i], axesB[j])))
                return false;
    }
    return true;
}

} // namespace

Bounds Volume::GetBounds() const {
    if (IsSphere(*this))
        return {center, Vec3(radius)};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Sums what each turned half axis adds in the world's axes. Extents of (2, 1, 1) turned 90
    // degrees about z give (1, 2, 1).
    return {center,
            glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z + radius};
}

Gap GapBetween(const Volume& round, const Volume& other) {
    // The conjugate undoes a rotation only if the quaternion has unit length.
    const Quat intoOther = glm::conjugate(other.rotation);
    const Vec3 center = intoOther * (round.center - other.center);
    const Vec3 half = IsSphere(round) ? Vec3(0) : intoOther * (round.rotation * round.extents);
    const Gap gap = LocalGap(center - half, center + half, other);
    return {gap.distance - round.radius, other.rotation * gap.away};
}

bool Overlap(const Volume& a, const Volume& b) {
    if (a.isBox && b.isBox)
        return BoxesOverlap(a, b);
    // The first argument must be round, so a box goes second. A sphere goes first where possible,
    // which spares the line search.
    return (a.isBox || IsSphere(b) ? GapBetween(b, a) : GapBetween(a, b)).distance <= 0;
}

} // namespace engine
