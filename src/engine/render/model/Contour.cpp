/*
 * Prepares outlines and profiles for building solids: smooths them, sets their direction, gives
 * them normals and fills them with triangles. The functions share no state; each takes a list of
 * points as an open line or a ring whose last point joins the first. Direction matters throughout,
 * because normals lie to the right of travel and so point outwards only on an anticlockwise ring.
 */
#include "engine/render/model/Contour.h"

#include <algorithm>
#include <numeric>

namespace engine::Contour {

namespace {

constexpr float CreaseCosine = 0.72f; ///< Corners of more than about 44 degrees stay sharp.
// Caps the result of Outwards, which would grow without limit at ever sharper corners.
constexpr float LongestMitre = 2.5f;

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// Of the edge that starts at `index`, which wraps around.
Vec2 EdgeNormal(const std::vector<Vec2>& points, std::size_t index) {
    const Vec2 along = Normalized(points[(index + 1) % points.size()] - points[index % points.size()]);
    return {along.y, -along.x};
}

// True if the corner turns left or runs straight and no other remaining point lies in or on its
// triangle. Points at the same position as a corner are passed over, so that repeated positions do
// not block the cut.
bool IsEar(const std::vector<Vec2>& points, const std::vector<std::size_t>& left,
           const std::array<std::size_t, 3>& ear) {
    const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](std::size_t index) {
               const Vec2 p = points[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

} // namespace

std::vector<Vec2> Anticlockwise(std::vector<Vec2> points) {
    // The sum is twice the signed area, negative for a clockwise ring.
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0)
        std::ranges::reverse(points);
    return points;
}

std::vector<Vec3> Smoothed(std::vector<Vec3> points, int times, bool closed) {
    for (; times > 0; --times) {
        std::vector<Vec3> cut;
        const std::size_t edges = closed ? points.size() : points.size() - 1;
        // Each edge gives way to its points at 1/4 and 3/4, so a ring of 4 points becomes 8 and an
        // open line of 4 becomes 6.
        for (std::size_t i = 0; i < edges; ++i) {
            const Vec3 from = points[i], to = points[(i + 1) % points.size()];
            cut.push_back(!closed && i == 0 ? from : Lerp(from, to, 0.25f));
            cut.push_back(!closed && i + 1 == edges ? to : Lerp(from, to, 0.75f));
        }
        points = std::move(cut);
    }
    return points;
}

std::vector<Point> WithNormals(const std::vector<Vec2>& points, bool closed) {
    std::vector<Point> result;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An end of an open line has one edge, whose normal serves as both and so yields a single
        // point.
        const Vec2 before = EdgeNormal(points, !closed && i == 0 ? 0 : i + count - 1);
        const Vec2 after = !closed && i + 1 == count ? before : EdgeNormal(points, i);
        if (glm::dot(before, after) > CreaseCosine)
            result.push_back({points[i], Normalized(before + after)});
        else
            result.insert(result.end(), {{points[i], before}, {points[i], after}});
    }
    return result;
}

Vec2 Outwards(const std::vector<Vec2>& points, std::size_t corner) {
    const Vec2 after = EdgeNormal(points, corner);
    const Vec2 middle = Normalized(EdgeNormal(points, corner + points.size() - 1) + after);
    // At a right angle the dot product is 0.71, so the result is 1.41 long and both edges move by
    // exactly 1.
    return middle / std::max(glm::dot(middle, after), 1 / LongestMitre);
}

std::vector<std::array<std::size_t, 3>> Triangulate(const std::vector<Vec2>& points) {
    std::vector<std::size_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::size_t, 3>> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        // A line that crosses itself may have no ear at all; cutting any corner still comes to an end.
        if (IsEar(points, left, ear) || misses > left.size()) {
            triangles.push_back(ear);
            // `at` now stands at the following corner, and the loop's modulo wraps it if the last
            // one went.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

} // namespace engine::Contour
