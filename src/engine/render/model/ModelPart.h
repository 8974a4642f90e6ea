#pragma once

#include "engine/content/Node.h"
#include "engine/math/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ShapeKind {
    Box,
    Wedge,
    Sphere,
    Dome,
    Cylinder,
    Cone,
    Prism,
    Capsule,
    Rock,
    Torus,
    Star,
    Plane,
    Disc,
    Shadow,
    Lathe,
    Extrude,
    Tube,
};

/// It lies level and has no thickness.
constexpr bool IsSheet(ShapeKind kind) {
    return kind == ShapeKind::Plane || kind == ShapeKind::Disc || kind == ShapeKind::Shadow;
}

/// One primitive, as content describes it.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1};
    std::vector<Vec3> points;
    std::vector<float> radii{0.1f};
    std::vector<std::string> bones; ///< Spread along a tube.
    std::optional<float> round;
    float depth = 0.2f;
    float arc = 360;
    Vec2 taper{1};
    float rough = 0;
    int sides = 0; ///< 0 follows the size.
    int smooth = 0;
    int seed = 0;
    bool flat = false;
};

/// From a shape's bottom to its top.
struct Gradient {
    Color bottom, top;
};

/// What a group hands down to its parts.
struct PartStyle {
    static PartStyle Read(const Node& node);
    /// This style, with whatever it leaves open taken from `outer`.
    PartStyle Within(const PartStyle& outer) const;

    std::optional<Gradient> color;
    std::optional<float> glow, gloss, outline, swell;
    std::optional<std::string> bone;
    float shade = 1;
};

/// A shape or a group of a model, with the places at which it appears.
struct ModelPart {
    /// Both throw a ContentError at the place of whatever is wrong.
    static ModelPart Read(const Node& node);
    static ModelPart ReadGroup(const Node& parts, const Node& style);

    std::optional<Shape> shape;
    std::vector<std::shared_ptr<const ModelPart>> children;
    std::vector<Mat4> copies = std::vector(1, Mat4(1)); ///< Each takes it into its group.
    std::vector<Gradient> copyColors;
    PartStyle style;
    bool standsOnPosition = false;
    bool mirror = false;
    double shapeCount = 0; ///< With all its copies and children.
};

} // namespace engine
