/*
 * Draws random points from a box, and merges the world boxes of an object's renderers into one,
 * passing over those on left-out layers or beside an ignored kind of component.
 */
#include "library/BoundsExt.h"

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace KestroLibrary::BoundsExt {
namespace {

bool CarriesAny(const SceneObject& object, const std::vector<const ObjectKind*>& kinds) {
    for (const auto& component : object.Components())
        for (const ObjectKind* kind : kinds)
            if (kind->accepts(*component))
                return true;
    return false;
}

} // namespace

Vec3 GetRandomPointInside(const Bounds& b) {
    Vec3 point = b.center;
    // Each axis is drawn on its own: centre 5 and extent 2 give a value from 3 to 7.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] += Random::Range(-b.extents[axis], b.extents[axis]);
    return point;
}

Bounds GetBounds(SceneObject& go, int layerMask, const std::vector<const ObjectKind*>& ignoreWithComponents) {
    // As a mask, -1 has every bit set and would leave out all layers, so it is turned into 0
    // first.
    const LayerMask leftOut{layerMask == -1 ? 0 : static_cast<std::uint32_t>(layerMask)};
    // Stays unset until a renderer counts, since starting from a default Bounds would merge that
    // box into the result.
    std::optional<Bounds> box;
    for (const Renderer* renderer : go.GetAllInChildren<Renderer>()) {
        const SceneObject& object = renderer->GetObject();
        if (leftOut.Has(object.Layer()) || CarriesAny(object, ignoreWithComponents))
            continue;
        if (box)
            box->Enclose(renderer->WorldBounds());
        else
            box = renderer->WorldBounds();
    }
    return box.value_or(Bounds());
}

} // namespace KestroLibrary::BoundsExt
