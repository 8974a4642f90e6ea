#pragma once

#include "engine/physics/ColliderProxy.h"

namespace engine {

/// Finds colliders by where they are. Each layer has its own tree of padded boxes, so layers that do not meet are
/// never compared. What it finds is in no particular order, and only near: the caller tests the true shapes.
class ColliderIndex {
public:
    using Pair = std::pair<ColliderProxy*, ColliderProxy*>;

    void Insert(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// After its volume has changed, and moved by `travel`.
    void Update(ColliderProxy& proxy, const Vec3& travel);

    /// Add what they find to `found`.
    void Near(const Bounds& bounds, LayerMask layers, std::vector<ColliderProxy*>& found) const;
    void Along(const Vec3& from, const Vec3& to, LayerMask layers, std::vector<ColliderProxy*>& found) const;
    /// The neighbours whose layers meet; the list lasts until the next call.
    const std::vector<Pair>& Pairs(const PhysicsSettings& settings);

private:
    std::array<btDbvt, MaxLayers> trees;
    std::vector<Pair> pairs;
};

} // namespace engine
