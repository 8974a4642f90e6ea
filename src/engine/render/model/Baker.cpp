/*
 * Flattens a tree of model parts into one mesh. VisitShapes walks the tree and hands each copy of
 * a shape, with its transform and style, to a visitor: ListBones gathers bone names with it, and
 * BakeModel feeds a Baker. The Baker builds each shape once, appends its vertices in model space
 * to one shared list, and keeps separate index lists for solid, outline and see-through triangles,
 * which Finish joins in that order.
 */
#include "engine/render/model/Baker.h"

#include "engine/render/model/Primitives.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

const Color ShadowColor{0.08f, 0.07f, 0.22f, 0.34f};
constexpr float FlatFaceRim = 0.25f; ///< A flat face takes the rim light all over at once, so it gets little.

// Swaps the ending only: `HandL` becomes `HandR`, and a name without a side, such as `Spine`,
// stays as it is.
std::string OtherSide(const std::string& bone) {
    static constexpr std::pair<std::string_view, std::string_view> Sides[] = {
        {"Left", "Right"}, {"Right", "Left"}, {"L", "R"}, {"R", "L"}};
    for (const auto& [side, other] : Sides)
        if (bone.ends_with(side))
            return bone.substr(0, bone.size() - side.size()).append(other);
    return bone;
}

/// One copy of a part, with all that the groups around it add.
struct Placement {
    Mat4 toModel{1};
    PartStyle style;
    bool mirrored = false;

    std::string BoneNamed(const std::string& bone) const { return mirrored ? OtherSide(bone) : bone; }
};

// Goes depth first, a part before its children, and visits only parts with a shape, so visitors
// may dereference `part.shape`. A mirrored part with 3 copies is visited 6 times; one with no
// copies is skipped along with its children.
template <class Visitor>
void VisitShapes(const ModelPart& part, const Placement& outer, const Visitor& visit) {
    for (int side = 0; side < (part.mirror ? 2 : 1); ++side) {
        for (std::size_t copy = 0; copy < part.copies.size(); ++copy) {
            // The flip stands between the outer transform and the copy's own, so the copies are
            // mirrored across x = 0 of the surrounding group. A mirror within a mirror cancels
            // out, for the bone names as well.
            const Mat4 flip = Compose(Vec3(0), NoRotation, {side == 0 ? 1 : -1, 1, 1});
            Placement placement{outer.toModel * flip * part.copies[copy], part.style.Within(outer.style),
                                outer.mirrored != (side == 1)};
            // Colours repeat in turn: with 2 colours, copies 0 to 4 take 0, 1, 0, 1, 0. Set on the
            // placement, the colour also reaches the children as their outer style.
            if (!part.copyColors.empty())
                placement.style.color = part.copyColors[copy % part.copyColors.size()];
            if (part.shape)
                visit(part, placement);
            for (const auto& child : part.children)
                VisitShapes(*child, placement, visit);
        }
    }
}

// Up to 1 the shade multiplies the colour; above 1 it blends towards the default Color, a quarter
// of the way at 1.25. The alpha is put back, so shading never changes transparency.
Color Shaded(const Color& color, float shade) {
    const Color shaded = shade <= 1 ? color * shade : Lerp(color, Color(), shade - 1);
    return shaded.WithAlpha(color.a);
}

bool IsCurved(const Shape& shape) {
    using enum ShapeKind;
    return !shape.flat && (shape.kind == Sphere || shape.kind == Dome || shape.kind == Capsule || shape.kind == Torus ||
                           shape.kind == Tube || shape.kind == Lathe || shape.kind == Cone);
}

class Baker {
public:
    explicit Baker(const std::vector<std::string>& bones) : bones(bones) {}

    void Add(const ModelPart& part, Placement placement) {
        const Shape& shape = *part.shape;
        PartStyle& style = placement.style;
        if (shape.kind == ShapeKind::Shadow) {
            // Only a colour given on the part itself counts; one inherited from a group would
            // otherwise tint the shadow.
            if (!part.style.color && part.copyColors.empty())
                style.color = {ShadowColor, ShadowColor};
            style.glow = 1;
        }
        const Gradient color = style.color.value_or(Gradient{});
        const bool isSeeThrough = shape.kind == ShapeKind::Shadow || color.bottom.a < 1 || color.top.a < 1;
        const float outline = isSeeThrough || IsSheet(shape.kind) ? 0 : style.outline.value_or(1);

        Built& built = BuiltFor(shape);
        // Applied on the right, so the shift happens in the shape's own space before any scaling
        // or turning: a shape whose lowest point is y = -0.5 is raised by 0.5.
        if (part.standsOnPosition)
            placement.toModel *= Compose({0, -built.bounds.Min().y, 0}, NoRotation, Vec3(1));
        Append(built.surface, built.bounds, shape, placement, 0, isSeeThrough ? seeThrough : data.indices);
        if (outline > 0) {
            // The shell is built on first need and kept with the shape; an empty one means that it
            // is not built yet. It is placed with the surface's bounds, so its colours and swell
            // match the surface.
            if (built.shell.vertices.empty())
                built.shell = built.surface.Shell();
            Append(built.shell, built.bounds, shape, placement, outline, shell);
        }
    }

    // With 300 solid, 300 outline and 60 see-through indices, solidEnd is 300 and outlineEnd 600,
    // and the rest is see-through. No index needs shifting, as all refer to the one vertex list.
    // The data is moved out, so this is called once.
    MeshData Finish() {
        data.vertices.assign(vertices.begin(), vertices.end());
        data.solidEnd = data.indices.size();
        data.indices.insert(data.indices.end(), shell.begin(), shell.end());
        data.outlineEnd = data.indices.size();
        data.indices.insert(data.indices.end(), seeThrough.begin(), seeThrough.end());
        data.bounds = Bounds::Around(data.vertices);
        return std::move(data);
    }

private:
    struct Built {
        Geometry surface, shell;
        Bounds bounds;
    };

    Built& BuiltFor(const Shape& shape) {
        // The key is the shape's address, so copies share one build, and the shapes must stay in
        // place while the Baker lives. Entries of a map do not move, which keeps the returned
        // reference valid.
        const auto [entry, isNew] = shapes.try_emplace(&shape);
        if (isNew) {
            entry->second.surface = BuildShape(shape);
            entry->second.bounds = entry->second.surface.GetBounds();
        }
        return entry->second;
    }

    /// For each stretch of the shape along v, the number of its bone.
    std::vector<float> BoneNumbers(const Shape& shape, const Placement& placement) const {
        std::vector<float> numbers;
        for (const std::string& name :
             shape.bones.empty() ? std::vector{placement.style.bone.value_or("")} : shape.bones) {
            const auto found = std::ranges::find(bones, placement.BoneNamed(name));
            // Zero stands for no bone or one that is not in the list; others are numbered from 1.
            // The result has at least one entry, which Append needs for its lookup.
            numbers.push_back(found == bones.end() ? 0 : float(found - bones.begin() + 1));
        }
        return numbers;
    }

    void Append(const Geometry& geometry, const Bounds& bounds, const Shape& shape, const Placement& placement,
                float outline, std::vector<std::uint32_t>& indices) {
        const glm::mat3 linear(placement.toModel);
        // A transform that flattens the shape has no inverse for the normals, so the copy is left
        // out.
        if (glm::determinant(linear) == 0)
            return;
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
        const PartStyle& style = placement.style;
        const Gradient colors = style.color.value_or(Gradient{});
        const std::vector<float> boneNumbers = BoneNumbers(shape, placement);

        // A vertex that no triangle uses is left out.
        constexpr std::uint32_t Unused = ~0u;
        std::vector<std::uint32_t> baked(geometry.vertices.size(), Unused);
        const auto bake = [&](std::size_t index) {
            // Triangles that share a vertex share its baked copy within one call; each further
            // copy of the shape gets vertices of its own.
            if (baked[index] != Unused)
                return baked[index];
            if (vertices.size() >= Geometry::MostVertices)
                throw std::length_error(fmt::format("a model has more than {} vertices", Geometry::MostVertices));
            const Geometry::Vertex& from = geometry.vertices[index];
            const float height = (from.position.y - bounds.Min().y) / (2 * bounds.extents.y);
            const Color color = Shaded(Lerp(colors.bottom, colors.top, height), style.shade);
            // With 3 bones, v = 0.6 gives 1.8 and so stretch 1; v = 1 gives 3, which is cut to the
            // last, 2, below.
            const auto stretch = static_cast<std::size_t>(Clamp01(from.uv.y) * float(boneNumbers.size()));
            vertices.push_back({.position = placement.toModel * Vec4(from.position, 1),
                                .normal = Normalized(forNormals * from.normal) * glm::length(from.normal),
                                .color = color.WithAlpha(color.a * from.alpha),
                                .uv = from.uv,
                                .glow = style.glow.value_or(0),
                                .gloss = style.gloss.value_or(0),
                                .rim = IsCurved(shape)       ? 1
                                       : IsSheet(shape.kind) ? 0
                                                             : FlatFaceRim,
                                .outline = outline,
                                .swell = linear * (from.position - bounds.center) * style.swell.value_or(0),
                                .bone = boneNumbers[std::min(stretch, boneNumbers.size() - 1)]});
            return baked[index] = static_cast<std::uint32_t>(vertices.size() - 1);
        };
        // The shell is inside out, so that only its far side shows around the shape.
        const bool reversed = (glm::determinant(linear) < 0) != (outline > 0);
        for (const auto& [a, b, c] : geometry.triangles)
            indices.insert(indices.end(), {bake(a), bake(reversed ? c : b), bake(reversed ? b : c)});
    }

    const std::vector<std::string>& bones;
    std::map<const Shape*, Built> shapes;
    std::deque<MeshVertex> vertices; ///< Grows without being copied.
    MeshData data;
    std::vector<std::uint32_t> seeThrough, shell;
};

} // namespace

// Names come in the order first met, without repeats, and with the sides swapped in mirrored
// copies, just as BoneNumbers looks them up.
std::vector<std::string> ListBones(const ModelPart& root) {
    std::vector<std::string> bones;
    VisitShapes(root, {}, [&](const ModelPart& part, const Placement& placement) {
        const auto note = [&](const std::string& name) {
            if (!name.empty() && std::ranges::find(bones, placement.BoneNamed(name)) == bones.end())
                bones.push_back(placement.BoneNamed(name));
        };
        note(placement.style.bone.value_or(""));
        std::ranges::for_each(part.shape->bones, note);
    });
    return bones;
}

// Vertices carry positions in `bones`, counted from 1, so whoever supplies the bones' transforms
// must keep the same order.
MeshData BakeModel(const ModelPart& root, const std::vector<std::string>& bones) {
    Baker baker(bones);
    VisitShapes(root, {}, [&](const ModelPart& part, const Placement& placement) { baker.Add(part, placement); });
    return baker.Finish();
}

} // namespace engine
