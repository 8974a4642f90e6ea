/*
 * Keeps one Bullet tree of boxes per layer and gathers from them the colliders that may touch a
 * box, a line or one another. Each leaf points back to its proxy, and the proxy holds its leaf, so
 * moving or removing one needs no search. Bullet hands its finds to small gatherers, which append
 * them to a list.
 */
#include "engine/physics/ColliderIndex.h"

namespace engine {
namespace {

// A box is padded all round, and by several steps' travel ahead, so that most moves leave the tree alone. In a large
// crowd a move in the tree waits for memory at every level, while the few more pairs that a longer box meets are
// tested exactly and cheaply.
constexpr float Padding = 0.15f;
constexpr float StepsAhead = 16;
// Caps the reach ahead: travel of 0.1 a step lengthens the box by 1.6, while 0.5 would give 8 and
// is cut to 4.
constexpr float MaxPaddingAhead = 4;

btDbvtVolume BoxOf(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

ColliderProxy* ProxyOf(const btDbvtNode* leaf) {
    return static_cast<ColliderProxy*>(leaf->data);
}

struct LeafGatherer final : btDbvt::ICollide {
    explicit LeafGatherer(std::vector<ColliderProxy*>& found) : found(found) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(ProxyOf(leaf)); }

    std::vector<ColliderProxy*>& found;
};

struct PairGatherer final : btDbvt::ICollide {
    explicit PairGatherer(std::vector<ColliderIndex::Pair>& found) : found(found) {}

    using ICollide::Process;
    void Process(const btDbvtNode* a, const btDbvtNode* b) override { found.emplace_back(ProxyOf(a), ProxyOf(b)); }

    std::vector<ColliderIndex::Pair>& found;
};

} // namespace

// The first box is exact; padding comes with the first move that leaves it.
void ColliderIndex::Insert(ColliderProxy& proxy) {
    proxy.leaf = trees[proxy.layer].insert(BoxOf(proxy.volume.GetBounds()), &proxy);
}

// The leaf is looked for in the tree of `proxy.layer`, so a proxy must be removed before its layer
// is changed and inserted again after.
void ColliderIndex::Remove(ColliderProxy& proxy) {
    trees[proxy.layer].remove(std::exchange(proxy.leaf, nullptr));
}

void ColliderIndex::Update(ColliderProxy& proxy, const Vec3& travel) {
    btDbvtVolume box = BoxOf(proxy.volume.GetBounds());
    // While the stored box still holds the new one the tree stays as it is, and queries meet the
    // older, larger box.
    if (!proxy.leaf->volume.Contain(box))
        trees[proxy.layer].update(proxy.leaf, box, ToBullet(ClampLength(travel * StepsAhead, MaxPaddingAhead)),
                                  Padding);
}

void ColliderIndex::Near(const Bounds& bounds, LayerMask layers, std::vector<ColliderProxy*>& found) const {
    LeafGatherer gatherer(found);
    for (int layer = 0; layer < MaxLayers; ++layer)
        if (layers.Has(layer))
            trees[layer].collideTV(trees[layer].m_root, BoxOf(bounds), gatherer);
}

void ColliderIndex::Along(const Vec3& from, const Vec3& to, LayerMask layers,
                          std::vector<ColliderProxy*>& found) const {
    LeafGatherer gatherer(found);
    for (int layer = 0; layer < MaxLayers; ++layer)
        if (layers.Has(layer))
            btDbvt::rayTest(trees[layer].m_root, ToBullet(from), ToBullet(to), gatherer);
}

// The list is refilled in place, which keeps its room but overwrites what the last call returned.
const std::vector<ColliderIndex::Pair>& ColliderIndex::Pairs(const PhysicsSettings& settings) {
    pairs.clear();
    PairGatherer gatherer(pairs);
    for (int layer = 0; layer < MaxLayers; ++layer) {
        btDbvt& tree = trees[layer];
        if (tree.empty())
            continue;
        // One small step of rebalancing at each call keeps the tree from degrading as leaves move,
        // without ever paying for a full rebuild.
        tree.optimizeIncremental(1);
        // Stopping at `layer` visits two layers once: 0 and 2 are compared only when `layer` is 2.
        // A layer that meets itself is compared with its own tree.
        for (int other = 0; other <= layer; ++other)
            if (settings.MetBy(layer).Has(other))
                tree.collideTTpersistentStack(tree.m_root, trees[other].m_root, gatherer);
    }
    return pairs;
}

} // namespace engine
