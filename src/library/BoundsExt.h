#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Transform.h"

namespace KestroLibrary::BoundsExt {

engine::Vec3 GetRandomPointInside(const engine::Bounds& b);

/// The box around the renderers on and below `go`; the empty box when none counts. `layerMask` lists the layers to
/// leave out, except that -1 leaves none out. So are objects that carry one of `ignoreWithComponents`, each given as
/// `&engine::ObjectKindOf<T>()`.
engine::Bounds GetBounds(engine::SceneObject& go, int layerMask = -1,
                         const std::vector<const engine::ObjectKind*>& ignoreWithComponents = {});

inline engine::Bounds GetBounds(const engine::Transform& trans, int layerMask = -1,
                                const std::vector<const engine::ObjectKind*>& ignoreWithComponents = {}) {
    return GetBounds(trans.GetObject(), layerMask, ignoreWithComponents);
}

} // namespace KestroLibrary::BoundsExt
