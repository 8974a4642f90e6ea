#pragma once

#include "engine/math/Math.h"

#include <array>
#include <vector>

/// Lines in a plane, from which shapes are turned and extruded.
namespace engine::Contour {

/// A crease is two of these at one position.
struct Point {
    Vec2 position;
    Vec2 normal;
};

/// Reverses the line if, closed, it runs clockwise.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> points);
/// Cuts every corner, `times` over. An open line keeps its ends.
std::vector<Vec3> Smoothed(std::vector<Vec3> points, int times, bool closed);
/// Normals to the right of the line, shared at gentle corners and apart at sharp ones.
std::vector<Point> WithNormals(const std::vector<Vec2>& points, bool closed);
/// Where the corner of a closed anticlockwise line goes when all its edges move outwards by 1.
Vec2 Outwards(const std::vector<Vec2>& points, std::size_t corner);
/// Fills a closed anticlockwise line that does not cross itself.
std::vector<std::array<std::size_t, 3>> Triangulate(const std::vector<Vec2>& points);

} // namespace engine::Contour
