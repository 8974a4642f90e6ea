#pragma once

#include "engine/effects/Ribbon.h"

namespace engine {

/// A line through points in the world; it has two until content gives more.
class LineRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    /// Both throw when there is no such point.
    const Vec3& GetPosition(int index) const { return points.at(static_cast<std::size_t>(index)); }
    void SetPosition(int index, const Vec3& point) { points.at(static_cast<std::size_t>(index)) = point; }

private:
    std::vector<Joint> Joints() const override;

    std::vector<Vec3> points = std::vector<Vec3>(2);
};

} // namespace engine
