/*
 * Collects the vertices and triangles of a shape and reworks them in place. Builders add vertices
 * first and then join them by index, while AddTriangle settles the winding from the normals, so
 * builders need not care about the order of corners. Scale and Taper carry the normals along with
 * the positions; Roughen moves positions only, and MakeFaceted derives new normals from them.
 * Roughen and Shell both treat vertices in one Cell as the same point.
 */
#include "engine/render/model/Geometry.h"

#include "engine/math/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

constexpr float WeldsPerUnit = 4000;
constexpr float LongestMitre = 1.6f;

/// Equal for positions that differ only by rounding.
std::array<int, 3> Cell(const Vec3& position) {
    // The shift keeps cell borders away from round coordinates: 0 and -0.0000001 both land in cell
    // 0, not in 0 and -1.
    const Vec3 scaled = position * WeldsPerUnit + 0.137f;
    return {FloorToInt(scaled.x), FloorToInt(scaled.y), FloorToInt(scaled.z)};
}

// A vector without length becomes WorldUp, which avoids a division by zero.
Vec3 Unit(const Vec3& v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : WorldUp;
}

} // namespace

std::size_t Geometry::Add(const Vertex& vertex) {
    if (vertices.size() >= MostVertices)
        throw std::length_error(fmt::format("a shape has more than {} vertices", MostVertices));
    vertices.push_back(vertex);
    return vertices.size() - 1;
}

void Geometry::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
    const Vertex &p = vertices[a], &q = vertices[b], &r = vertices[c];
    const Vec3 facing = glm::cross(q.position - p.position, r.position - p.position);
    // Rows that meet in a point or lie on one another, as at poles and creases, produce such
    // triangles as a matter of course.
    if (LengthSquared(facing) < 1e-12f)
        return;
    const bool agrees = glm::dot(facing, p.normal + q.normal + r.normal) >= 0;
    triangles.push_back({a, agrees ? b : c, agrees ? c : b});
}

// Runs up to the last vertex there is, so it must come before vertices that are not part of the
// sheet are added. `closed` also joins the last column to the first.
void Geometry::JoinRows(std::size_t first, std::size_t columns, bool closed) {
    for (std::size_t row = first; row + 2 * columns <= vertices.size(); row += columns) {
        for (std::size_t column = 0; column < (closed ? columns : columns - 1); ++column) {
            const std::size_t here = row + column, next = row + (column + 1) % columns;
            AddTriangle(here, next, next + columns);
            AddTriangle(here, next + columns, here + columns);
        }
    }
}

// Fans out from the first corner, which is why the face has to be convex.
void Geometry::AddFace(std::initializer_list<Vec3> corners, const Vec3& normal) {
    const std::size_t first = vertices.size();
    for (const Vec3& corner : corners)
        if (const std::size_t index = Add({corner, Unit(normal)}); index >= first + 2)
            AddTriangle(first, index - 1, index);
}

void Geometry::Scale(const Vec3& factors) {
    for (Vertex& vertex : vertices) {
        vertex.position *= factors;
        // Dividing, not multiplying, keeps normals at right angles to a surface that is stretched
        // unevenly.
        vertex.normal = Unit(vertex.normal / factors);
    }
}

void Geometry::Taper(const Vec2& top) {
    const Bounds bounds = GetBounds();
    if (top == Vec2(1) || bounds.extents.y <= 0)
        return;
    // The change of width per unit of height: a top of 0.5 on a height of 2 gives -0.25, so the
    // factor is 0.75 halfway up. Height itself keeps a factor of 1.
    const Vec3 slope = Vec3(top.x - 1, 0, top.y - 1) / (2 * bounds.extents.y);
    for (Vertex& vertex : vertices) {
        const Vec3 factors = glm::max(1.0f + slope * (vertex.position.y - bounds.Min().y), 1e-4f);
        vertex.normal /= factors;
        // Leans the normal up or down with the slanted side. This needs the position from before
        // the taper, so the position changes last.
        vertex.normal.y -= glm::dot(vertex.normal, slope * vertex.position);
        vertex.normal = Unit(vertex.normal);
        vertex.position *= factors;
    }
}

void Geometry::Roughen(float distance, int seed) {
    Generator chance(seed);
    std::map<std::array<int, 3>, Vec3> pushes;
    // The first push drawn for a cell serves all vertices in it, so seams and creases do not tear
    // open. A number is drawn for every vertex, used or not.
    for (Vertex& vertex : vertices)
        vertex.position += pushes.emplace(Cell(vertex.position), chance.InsideUnitSphere() * distance).first->second;
}

// Gives each triangle three vertices of its own, since a shared vertex could hold only one normal.
// Texture coordinates and alpha are kept.
void Geometry::MakeFaceted() {
    std::vector<Vertex> apart;
    for (auto& triangle : triangles) {
        const Vec3 corner = vertices[triangle[0]].position;
        const Vec3 normal =
            Unit(glm::cross(vertices[triangle[1]].position - corner, vertices[triangle[2]].position - corner));
        for (std::size_t& index : triangle) {
            apart.emplace_back(vertices[index]).normal = normal;
            index = apart.size() - 1;
        }
    }
    vertices = std::move(apart);
}

Geometry Geometry::Shell() const {
    Geometry shell;
    std::map<std::array<int, 3>, std::size_t> indexAt;
    std::vector<std::size_t> welded;
    std::vector<std::vector<Vec3>> normals;
    for (const Vertex& vertex : vertices) {
        const auto [entry, isNew] = indexAt.emplace(Cell(vertex.position), shell.vertices.size());
        if (isNew) {
            shell.Add(vertex);
            normals.emplace_back();
        }
        welded.push_back(entry->second);
        std::vector<Vec3>& around = normals[entry->second];
        // Counts each direction once, so a face split into many triangles does not outweigh its
        // neighbours.
        if (std::ranges::none_of(around, [&](const Vec3& known) { return glm::dot(known, vertex.normal) > 0.999f; }))
            around.push_back(vertex.normal);
    }
    for (std::size_t i = 0; i < normals.size(); ++i) {
        Vec3 sum(0);
        for (const Vec3& normal : normals[i])
            sum += normal;
        const float agreement = glm::length(sum) / static_cast<float>(normals[i].size());
        // For two faces at a right angle the agreement is 0.71 and the normal 1.41 long. At the
        // corner of a cube it is 0.58, so the limit holds the length at 1.6 instead of 1.73.
        shell.vertices[i].normal = Unit(sum) / std::max(agreement, 1 / LongestMitre);
    }
    for (const auto& [a, b, c] : triangles)
        shell.triangles.push_back({welded[a], welded[b], welded[c]});
    return shell;
}

} // namespace engine
