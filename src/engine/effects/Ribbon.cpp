/*
 * Asks the subclass for its joints each time, then encloses them in a box for WorldBounds or joins
 * them into a camera-facing strip of triangles for Submit.
 */
#include "engine/effects/Ribbon.h"

#include "engine/scene/Transform.h"

namespace engine {

void Ribbon::Describe(TypeBuilder<Ribbon>& type) {
    type.Extends<Renderer>().Field("width", &Ribbon::width).Field("colors", &Ribbon::colors);
}

Bounds Ribbon::WorldBounds() const {
    const std::vector<Joint> joints = Joints();
    Bounds bounds{joints.empty() ? GetTransform().Position() : joints.front().position};
    for (const Joint& joint : joints)
        bounds.Enclose({joint.position, Vec3(width.At(joint.along))});
    return bounds;
}

void Ribbon::Submit(DrawList& list) const {
    const std::vector<Joint> joints = Joints();
    if (joints.size() < 2)
        return;
    std::vector<FlatVertex> triangles;
    FlatVertex lastLeft, lastRight;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const auto& [position, along] = joints[i];
        // Runs from the previous joint to the next, which evens out bends; each end uses its one
        // neighbour.
        const Vec3 heading = joints[std::min(i + 1, joints.size() - 1)].position - joints[i > 0 ? i - 1 : 0].position;
        // At right angles to both the band and the line of sight. Where these are parallel it is
        // zero, and the band narrows to nothing instead of turning into NaN.
        const Vec3 side = Normalized(glm::cross(heading, list.GetView().position - position)) * (width.At(along) / 2);
        const Color color = colors.At(along) * Tint();
        const FlatVertex left{position - side, color, {along, 0}}, right{position + side, color, {along, 1}};
        if (i > 0)
            triangles.insert(triangles.end(), {lastLeft, lastRight, right, lastLeft, right, left});
        lastLeft = left;
        lastRight = right;
    }
    list.AddTriangles(SharedMaterial(), triangles);
}

} // namespace engine
