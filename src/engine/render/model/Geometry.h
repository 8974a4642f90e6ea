#pragma once

#include "engine/math/Shapes.h"

#include <array>
#include <vector>

namespace engine {

/// The bare triangles of one shape.
struct Geometry {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv{0};
        float alpha = 1;
    };

    /// Of one shape, and of a whole model: some 40 times the most of ours, and built in a moment. Points, sides,
    /// smoothing and copies multiply one another, so a model of few shapes may ask for millions.
    static constexpr std::size_t MostVertices = 500000;

    /// Gives its index. Throws a std::length_error beyond the most vertices.
    std::size_t Add(const Vertex& vertex);
    /// Winds it so that it faces the way of its normals, and drops it if it has no area.
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);
    /// Joins the vertices from `first` on, which lie in rows of `columns`, into a sheet.
    void JoinRows(std::size_t first, std::size_t columns, bool closed);
    /// A flat convex face.
    void AddFace(std::initializer_list<Vec3> corners, const Vec3& normal);

    Bounds GetBounds() const { return Bounds::Around(vertices); }
    void Scale(const Vec3& factors);
    /// Narrows it towards the top, by `top` in x and z.
    void Taper(const Vec2& top);
    void Roughen(float distance, int seed);
    void MakeFaceted();
    /// The same surface with one vertex at each position. A normal there is the move that lifts all the faces around
    /// it by about 1.
    Geometry Shell() const;

    std::vector<Vertex> vertices;
    std::vector<std::array<std::size_t, 3>> triangles;
};

} // namespace engine
