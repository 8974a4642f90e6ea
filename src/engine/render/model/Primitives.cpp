/*
 * Builds the triangles of each kind of shape, centred on the origin unless its points say
 * otherwise. Round solids describe a Profile, a line of distance from the axis and height, which
 * Revolve turns about the y axis; extrusions and stars push an outline along z; boxes and tubes
 * lay out rows of their own. Most of them end in JoinRows, which takes all vertices up to the
 * last, so flat faces and caps are added after it. BuildShape picks the builder by kind and then
 * applies taper, roughness and facets.
 */
#include "engine/render/model/Primitives.h"

#include "engine/render/model/Contour.h"

#include <algorithm>

namespace engine {

namespace {

using Profile = std::vector<Contour::Point>;

// The rounding of a box that asks for none, unless the box is too thin for it.
constexpr float SlightRound = 0.06f;
// Radius of the inner corners, as a fraction of the outer ones.
constexpr float StarWaist = 0.5f;
constexpr float RockRoughness = 0.13f; ///< Of its smallest side.

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Smallest(const Vec3& v) {
    return std::min({v.x, v.y, v.z});
}

/// Enough for a circle of this width to look round.
int SidesFor(float width) {
    // A width of 1 gives 14 sides and a width of 4 gives 24. The result is even, and the width is
    // capped before rounding so that a huge one cannot overflow the integer.
    return std::clamp(2 * RoundToInt(2 + 5 * std::sqrt(std::min(std::abs(width), 100.0f))), 6, 32);
}

// The number of sides in the content wins; 0 means that none was given.
int SidesOf(const Shape& shape, float width) {
    return shape.sides > 0 ? shape.sides : SidesFor(width);
}

int SidesOf(const Shape& shape) {
    return SidesOf(shape, std::max(shape.size.x, shape.size.z));
}

// Counts the segments of a quarter turn. Even a radius of 0 gets one, which makes two points at
// one position with different normals, and thus a sharp edge.
int StepsForEdge(float radius) {
    return radius < 0.12f ? 1 : radius < 0.45f ? 2 : 3;
}

// Adds steps + 1 points, both ends included. The normals point away from the centre even where the
// radius is 0 and all points coincide.
void AddArc(Profile& profile, const Vec2& center, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = OnCircle(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

std::vector<Vec2> Flattened(const std::vector<Vec3>& points) {
    return {points.begin(), points.end()};
}

/// Closes the cut that an arc leaves at `degrees`; `side` is 1 at its end and -1 at its start.
void CloseCut(Geometry& geometry, const Profile& profile, float degrees, float side) {
    std::vector<Vec2> outline;
    // Creases repeat a position, and the profile of a torus ends where it began. The outline must
    // hold each such corner once, or it would have edges without length.
    for (const Contour::Point& point : profile)
        if (outline.empty() || (glm::distance(point.position, outline.back()) > 1e-5f &&
                                glm::distance(point.position, outline.front()) > 1e-5f))
            outline.push_back(point.position);
    const Vec2 spoke = OnCircle(degrees);
    const std::size_t first = geometry.vertices.size();
    // Places a profile point as Revolve does, with 0 degrees towards +z. The normal lies along the
    // turn and so faces out of the solid at either end.
    for (const Vec2& point : outline)
        geometry.Add({{point.x * spoke.y, point.y, point.x * spoke.x}, Vec3(spoke.x, 0, -spoke.y) * side});
    for (const auto& [a, b, c] : Contour::Triangulate(outline))
        geometry.AddTriangle(first + a, first + b, first + c);
}

Geometry Revolve(const Profile& profile, int sides, float arc) {
    const bool isWhole = arc >= 360;
    // A part of a circle gets its share of the sides: 16 sides over 90 degrees make 4 steps.
    const int steps = isWhole ? sides : std::max(2, RoundToInt(static_cast<float>(sides) * arc / 360));
    // Half a step beyond 180 degrees puts the middle of a side, not a corner, at the back. Four
    // sides thus have corners at 45, 135, 225 and 315 degrees and line up with the axes. A part of
    // a circle is centred on +z instead.
    const float start = isWhole ? 180 + 180 / static_cast<float>(sides) : -arc / 2;
    Geometry geometry;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const auto& [position, normal] = profile[row];
        // The column after the last repeats the first on a whole circle, so that the texture can
        // run from 0 to 1 without jumping back. That is why the rows are joined as open ones.
        for (int step = 0; step <= steps; ++step) {
            const Vec2 uv(static_cast<float>(step) / static_cast<float>(steps),
                          static_cast<float>(row) / static_cast<float>(profile.size() - 1));
            const Vec2 spoke = OnCircle(start + arc * uv.x);
            geometry.Add({{position.x * spoke.y, position.y, position.x * spoke.x},
                          {normal.x * spoke.y, normal.y, normal.x * spoke.x},
                          uv});
        }
    }
    geometry.JoinRows(0, steps + 1, false);
    // Has to follow JoinRows, which would otherwise take the vertices of the cuts for further
    // rows.
    if (!isWhole) {
        CloseCut(geometry, profile, start, -1);
        CloseCut(geometry, profile, start + arc, 1);
    }
    return geometry;
}

Geometry Scaled(Geometry geometry, const Vec3& factors) {
    geometry.Scale(factors);
    return geometry;
}

/// For a profile that already has the shape's width and height.
Geometry RevolveToDepth(const Profile& profile, const Shape& shape, int sides) {
    // Turning gives a circle as wide as size.x, which is then stretched along z: a size of 2 by 3
    // by 4 doubles the depth.
    return Scaled(Revolve(profile, sides, shape.arc), {1, 1, shape.size.z / shape.size.x});
}

Geometry Sphere(const Shape& shape, int sides) {
    Profile profile;
    // Half a circle from the bottom pole to the top, which takes half as many steps as the full
    // turn.
    AddArc(profile, Vec2(0), 0.5f, -90, 90, std::max(sides / 2, 2));
    return Scaled(Revolve(profile, sides, shape.arc), shape.size);
}

Geometry Dome(const Shape& shape) {
    const int sides = SidesOf(shape);
    // Two points with normals straight down form the base. The arc then starts at the rim again
    // with a normal pointing outwards, so the edge stays sharp.
    Profile profile{{{0, -0.5f}, {0, -1}}, {{1, -0.5f}, {0, -1}}};
    AddArc(profile, {0, -0.5f}, 1, 0, 90, std::max(sides / 4, 2));
    // The profile is 1 high but has a radius of 1, hence the halves in x and z.
    return Scaled(Revolve(profile, sides, shape.arc), shape.size * Vec3(0.5f, 1, 0.5f));
}

Geometry Cylinder(const Shape& shape, int sides) {
    const Vec2 half = Vec2(shape.size) / 2.0f;
    // Limited to half the width and half the height, beyond which the two arcs would overlap.
    const float round = std::clamp(shape.round.value_or(0), 0.0f, std::min(half.x, half.y));
    Profile profile{{{0, -half.y}, {0, -1}}};
    // Without rounding each arc shrinks to one position with two normals, one for the end and one
    // for the side.
    AddArc(profile, {half.x - round, round - half.y}, round, -90, 0, StepsForEdge(round));
    AddArc(profile, half - round, round, 0, 90, StepsForEdge(round));
    profile.push_back({{0, half.y}, {0, 1}});
    return RevolveToDepth(profile, shape, sides);
}

Geometry Cone(const Shape& shape) {
    const Vec2 half = Vec2(shape.size) / 2.0f;
    // The side runs inwards by half.x over a rise of size.y, so its normal swaps the two.
    const Vec2 slant = Normalized(Vec2(shape.size.y, half.x));
    // The rim is listed twice, with the normal of the base and that of the side.
    return RevolveToDepth(
        {{{0, -half.y}, {0, -1}}, {{half.x, -half.y}, {0, -1}}, {{half.x, -half.y}, slant}, {{0, half.y}, slant}},
        shape, SidesOf(shape));
}

Geometry Capsule(const Shape& shape) {
    const int sides = SidesOf(shape), steps = std::max((sides + 2) / 4, 2);
    // The height includes both round ends: a width of 1 and a height of 3 put their centres at -1
    // and 1. A height below the width gives a ball of that width.
    const float radius = shape.size.x / 2, reach = std::max(shape.size.y / 2 - radius, 0.0f);
    Profile profile;
    AddArc(profile, {0, -reach}, radius, -90, 0, steps);
    AddArc(profile, {0, reach}, radius, 0, 90, steps);
    return RevolveToDepth(profile, shape, sides);
}

Geometry Torus(const Shape& shape) {
    Profile profile;
    // size.x measures the ring between the middles of its tube and size.y the tube's thickness, so
    // 2 and 0.5 span 2.5 across. The arc begins and ends on the inner side.
    AddArc(profile, {shape.size.x / 2, 0}, shape.size.y / 2, -180, 180, std::max(SidesFor(shape.size.y) - 2, 6));
    return RevolveToDepth(profile, shape, SidesOf(shape));
}

Geometry Lathe(const Shape& shape) {
    std::vector<Vec2> points = Flattened(Contour::Smoothed(shape.points, shape.smooth, false));
    // Closed along the axis, the profile must run anticlockwise for its normals to point outwards.
    points.insert(points.begin(), {0, points.front().y});
    points.emplace_back(0, points.back().y);
    points = Contour::Anticlockwise(std::move(points));
    // The two helper points on the axis stand at the ends whether or not the line was reversed, so
    // this removes exactly those.
    points = {points.begin() + 1, points.end() - 1};
    // The widest point decides the number of sides, as a lathe has no size to go by.
    const float radius = std::ranges::max(points, {}, &Vec2::x).x;
    return Revolve(Contour::WithNormals(points, false), SidesOf(shape, 2 * radius), shape.arc);
}

/// Lays the texture on each face as if from straight ahead.
Geometry WithFaceUvs(Geometry geometry, const Vec3& size) {
    for (Geometry::Vertex& vertex : geometry.vertices) {
        // Brings each position into 0 to 1 across the size; the largest part of the normal then
        // decides which two coordinates are used. A normal leaning equally up and sideways counts
        // as level.
        const Vec3 facing = glm::abs(vertex.normal), p = vertex.position / size + 0.5f;
        const bool isLevel = facing.y >= std::max(facing.x, facing.z);
        vertex.uv = isLevel ? Vec2(p.x, p.z) : Vec2(facing.x > facing.z ? p.z : p.x, p.y);
    }
    return geometry;
}

Geometry Box(const Shape& shape) {
    const Vec3 half = shape.size / 2.0f;
    const float slight = std::min(SlightRound, Smallest(half) / 2);
    const float round = std::clamp(shape.round.value_or(slight), 0.0f, Smallest(half));
    // The box is a smaller core swollen by `round`: each vertex is a corner of the core plus its
    // normal times `round`. A cube of 1 has a core reaching 0.44 and a rounding of 0.06.
    const Vec3 core = half - round;
    const int steps = StepsForEdge(round);
    Profile profile;
    // With a radius of 0 the arcs supply only a height of the core and a tilt for the normals.
    AddArc(profile, {0, -core.y}, 0, -90, 0, steps);
    AddArc(profile, {0, core.y}, 0, 0, 90, steps);

    Geometry geometry;
    for (const auto& [level, tilt] : profile) {
        for (int corner = 0; corner < 4; ++corner) {
            // The signs of a diagonal direction select the corner, in the order in which the
            // spokes below go round.
            const Vec2 pivot = glm::sign(OnCircle(90 * static_cast<float>(corner) + 45)) * Vec2(core.x, core.z);
            for (int step = 0; step <= steps; ++step) {
                const Vec2 spoke =
                    OnCircle(90 * (static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(steps))) *
                    tilt.x;
                const Vec3 normal(spoke.x, tilt.y, spoke.y);
                geometry.Add({Vec3(pivot.x, level.y, pivot.y) + normal * round, normal});
            }
        }
    }
    // Each row holds the rounded corners one after another, and the quads between two corners form
    // the flat sides. The last corner has to meet the first, so the rows are closed.
    geometry.JoinRows(0, 4 * (steps + 1), true);
    for (const float y : {-half.y, half.y})
        geometry.AddFace({{-core.x, y, -core.z}, {core.x, y, -core.z}, {core.x, y, core.z}, {-core.x, y, core.z}},
                         {0, y, 0});
    return WithFaceUvs(std::move(geometry), shape.size);
}

Geometry Wedge(const Shape& shape) {
    Geometry geometry;
    geometry.AddFace({{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}, -WorldUp);
    geometry.AddFace({{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}, WorldForward);
    // Rises from the lower edge at -z to the upper edge at +z. The normal is right for a cube, and
    // Scale adapts it to the real size.
    geometry.AddFace({{-1, -1, -1}, {1, -1, -1}, {1, 1, 1}, {-1, 1, 1}}, {0, 1, -1});
    for (const float x : {-1.0f, 1.0f})
        geometry.AddFace({{x, -1, -1}, {x, -1, 1}, {x, 1, 1}}, {x, 0, 0});
    return WithFaceUvs(Scaled(std::move(geometry), shape.size / 2.0f), shape.size);
}

Geometry Plane(const Shape& shape) {
    Geometry geometry;
    geometry.AddFace({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, WorldUp);
    return WithFaceUvs(Scaled(std::move(geometry), shape.size / 2.0f), shape.size);
}

/// Each ring is a radius, as a fraction of the whole, and an alpha.
Geometry Disc(const Shape& shape, const std::vector<Vec2>& rings) {
    Profile profile;
    for (const Vec2& ring : rings)
        profile.push_back({{ring.x / 2, 0}, {0, 1}});
    Geometry geometry = Revolve(profile, SidesOf(shape), shape.arc);
    // The texture's y still tells which ring a vertex came from: with 4 rings, 2/3 times 3 is ring
    // 2. WithFaceUvs overwrites it, so the alpha must be read first.
    for (Geometry::Vertex& vertex : geometry.vertices)
        vertex.alpha = rings[RoundToInt(vertex.uv.y * static_cast<float>(rings.size() - 1))].y;
    return WithFaceUvs(Scaled(std::move(geometry), shape.size), shape.size);
}

Geometry Extrude(const std::vector<Vec3>& points, const Shape& shape, float depth) {
    const std::vector<Vec2> outline = Contour::Anticlockwise(Flattened(Contour::Smoothed(points, shape.smooth, true)));
    // A rounding beyond half the depth would make the two bevels cross.
    const float half = std::abs(depth) / 2, round = std::clamp(shape.round.value_or(0), 0.0f, half);
    std::vector<Vec2> inner;
    for (std::size_t i = 0; i < outline.size(); ++i)
        inner.push_back(outline[i] - Contour::Outwards(outline, i) * round);

    Geometry geometry;
    const Profile edge = Contour::WithNormals(outline, true);
    // The four rows run from the back face over the side to the front face. The bevel between a
    // face row and a side row blends their normals; without rounding the two coincide, its
    // triangles vanish and the edge is sharp. A depth of 0.2 with a rounding of 0.05 leaves a side
    // from -0.05 to 0.05.
    const auto addRow = [&](float side, bool onFace) {
        for (const auto& [position, normal] : edge) {
            // The edge has two points at each crease and the outline just one, so the inset is
            // found by position. The positions are plain copies, which makes the exact comparison
            // work.
            const Vec2 inset = inner[std::ranges::find(outline, position) - outline.begin()];
            geometry.Add(onFace ? Geometry::Vertex{{inset, side * half}, {0, 0, side}}
                                : Geometry::Vertex{{position, side * (half - round)}, {normal, 0}});
        }
    };
    addRow(-1, true);
    addRow(-1, false);
    addRow(1, false);
    addRow(1, true);
    geometry.JoinRows(0, edge.size(), true);

    // The inset corners have the same order and number as the outline, so one triangulation serves
    // both faces.
    const auto face = Contour::Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        const std::size_t first = geometry.vertices.size();
        for (const Vec2& point : inner)
            geometry.Add({{point, side * half}, {0, 0, side}, point});
        for (const auto& [a, b, c] : face)
            geometry.AddTriangle(first + a, first + b, first + c);
    }
    return geometry;
}

Geometry Star(const Shape& shape) {
    // Tips and inner corners alternate, so 5 tips make 10 corners, 36 degrees apart and beginning
    // with a tip at the top.
    const int corners = 2 * (shape.sides > 0 ? shape.sides : 5);
    std::vector<Vec3> points;
    for (int i = 0; i < corners; ++i) {
        const float radius = shape.size.x / 2 * (i % 2 == 0 ? 1 : StarWaist);
        points.emplace_back(OnCircle(90 + 360 * static_cast<float>(i) / static_cast<float>(corners)) * radius, 0);
    }
    return Extrude(points, shape, shape.size.y);
}

float RadiusAlong(const std::vector<float>& radii, float fraction) {
    // The radii are spread evenly over the length: with 0.1, 0.3 and 0.2, a quarter of the way is
    // 0.5 on this scale and gives 0.2. At the very end the next index is held at the last.
    const float at = fraction * static_cast<float>(radii.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    return Lerp(radii[index], radii[std::min(index + 1, radii.size() - 1)], at - static_cast<float>(index));
}

Geometry Tube(const Shape& shape) {
    const std::vector<Vec3> path = Contour::Smoothed(shape.points, shape.smooth, false);
    const std::size_t last = path.size() - 1;
    const int sides = SidesOf(shape, 1.5f * std::ranges::max(shape.radii));
    Geometry geometry;
    Vec3 across(0);
    for (std::size_t i = 0; i <= last; ++i) {
        // Averages the directions of the edges before and after, so that a ring at a bend stands
        // midway between them.
        const Vec3 along = Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) +
                                      Normalized(path[i] - path[i > 0 ? i - 1 : 0]));
        // Carrying the last ring's direction along keeps the tube from twisting.
        across = Normalized(across - along * glm::dot(across, along));
        // True for the first ring, which has no predecessor. Some direction across the tube is
        // chosen, with WorldRight standing in where the tube runs almost straight up and a product
        // with WorldUp would nearly vanish.
        if (IsZero(across))
            across = Normalized(glm::cross(along, std::abs(along.y) < 0.9f ? WorldUp : WorldRight));
        const float fraction = static_cast<float>(i) / static_cast<float>(last),
                    radius = RadiusAlong(shape.radii, fraction);
        // Inner points get one ring. The first and last get three, tilted by 45 and 90 degrees,
        // which close the tube with rounded caps reaching one radius beyond the path.
        for (int tilt = i == 0 ? -90 : 0; tilt <= (i == last ? 90 : 0); tilt += 45) {
            for (int step = 0; step <= sides; ++step) {
                const float u = static_cast<float>(step) / static_cast<float>(sides);
                const Vec2 spoke = OnCircle(360 * u), lean = OnCircle(static_cast<float>(tilt));
                const Vec3 normal = (across * spoke.x + glm::cross(along, across) * spoke.y) * lean.x + along * lean.y;
                geometry.Add({path[i] + normal * radius, normal, {u, fraction}});
            }
        }
    }
    // Each ring repeats its first vertex at the end for the texture, so the rows are open.
    geometry.JoinRows(0, sides + 1, false);
    return geometry;
}

Geometry BuildPlain(const Shape& shape) {
    switch (shape.kind) {
    case ShapeKind::Box: return Box(shape);
    case ShapeKind::Wedge: return Wedge(shape);
    case ShapeKind::Sphere: return Sphere(shape, SidesOf(shape));
    case ShapeKind::Dome: return Dome(shape);
    case ShapeKind::Cylinder: return Cylinder(shape, SidesOf(shape));
    case ShapeKind::Cone: return Cone(shape);
    // Prisms and rocks have a fixed number of sides if none is given, whatever their size, because
    // their corners are meant to be seen.
    case ShapeKind::Prism: return Cylinder(shape, shape.sides > 0 ? shape.sides : 6);
    case ShapeKind::Capsule: return Capsule(shape);
    case ShapeKind::Rock: return Sphere(shape, shape.sides > 0 ? shape.sides : 8);
    case ShapeKind::Torus: return Torus(shape);
    case ShapeKind::Star: return Star(shape);
    case ShapeKind::Plane: return Plane(shape);
    case ShapeKind::Disc: return Disc(shape, {{0, 1}, {1, 1}});
    case ShapeKind::Shadow: return Disc(shape, {{0, 1}, {0.55f, 0.8f}, {0.8f, 0.25f}, {1, 0}});
    case ShapeKind::Lathe: return Lathe(shape);
    case ShapeKind::Extrude: return Extrude(shape.points, shape, shape.depth);
    case ShapeKind::Tube: return Tube(shape);
    }
    return {};
}

} // namespace

Geometry BuildShape(const Shape& shape) {
    Geometry geometry = BuildPlain(shape);
    geometry.Taper(shape.taper);
    // A roughness of 0 on a rock stands for the default, 0.13 of its smallest side; a negative one
    // leaves it even.
    const bool isPlainRock = shape.kind == ShapeKind::Rock && shape.rough == 0;
    if (const float rough = isPlainRock ? Smallest(shape.size) * RockRoughness : shape.rough; rough > 0)
        geometry.Roughen(rough, shape.seed);
    // Comes last, because the facets take their normals from the final positions.
    if (shape.flat)
        geometry.MakeFaceted();
    return geometry;
}

} // namespace engine
