/*
 * Groups a draw list's meshes into batches of instances. Items are taken from near to far, so a
 * batch stands where its nearest visible instance does, and its instances follow in the same
 * order.
 */
#include "engine/render/gl/Batches.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

Instance WithMaterial(Instance instance, const Material& material) {
    instance.tint = instance.tint * material.color;
    instance.flash = Clamp01(instance.flash);
    instance.glow = Clamp01(material.glow);
    instance.dissolve = material.dissolve;
    return instance;
}

} // namespace

std::vector<Batch> MakeBatches(const DrawList& list) {
    std::vector<std::pair<float, const DrawList::MeshItem*>> byDistance;
    for (const DrawList::MeshItem& item : list.Meshes()) {
        const Vec3 center = item.instance.localToWorld * Vec4(item.mesh->LocalBounds().center, 1);
        // A NaN among the distances would leave the sort without a valid order.
        if (const float distance = list.GetView().DistanceTo(center); std::isfinite(distance))
            byDistance.emplace_back(distance, &item);
    }
    // Items lie in one array, so their addresses break ties in the order they were handed in.
    std::ranges::sort(byDistance);

    std::vector<Batch> batches;
    // This only finds the batch for a key; its own order, by address, does not reach the result.
    std::map<std::tuple<const Mesh*, const Material*, const Mat4*, bool, bool, bool>, std::size_t> indexOf;
    for (const auto& [distance, item] : byDistance) {
        const Instance instance = WithMaterial(item->instance, *item->material);
        if (instance.tint.a <= 0 || instance.dissolve >= 1)
            continue;
        // A scale of (-1, 1, 1) has the determinant -1, which reverses the winding of the
        // triangles, so mirrored instances get a batch of their own.
        const Batch batch{.mesh = item->mesh,
                          .material = item->material,
                          .pose = std::span(list.Bones()).subspan(item->firstBone, item->boneCount),
                          .mirrored = glm::determinant(glm::mat3(instance.localToWorld)) < 0,
                          .dissolving = instance.dissolve > 0,
                          .fading = instance.tint.a < 1 && !item->material->IsBlended(),
                          .distance = distance};
        // Empty spans may still point to different places among the bones. Null stands for them
        // all, so that meshes without a pose can share a batch.
        const Mat4* pose = batch.pose.empty() ? nullptr : batch.pose.data();
        const auto [entry, isNew] = indexOf.try_emplace(
            {batch.mesh, batch.material, pose, batch.mirrored, batch.dissolving, batch.fading}, batches.size());
        if (isNew)
            batches.push_back(batch);
        batches[entry->second].instances.push_back(instance);
    }
    return batches;
}

} // namespace engine
