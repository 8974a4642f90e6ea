/*
 * Empties a transform by going through its direct children and destroying each one's object.
 */
#pragma once

#include "engine/scene/Scene.h"

namespace KestroLibrary::TransformExt {

/// They stay listed until the frame ends.
inline void DestroyAllChildren(const engine::Transform& trans) {
    for (int index = trans.ChildCount() - 1; index >= 0; --index)
        engine::Destroy(trans.Child(index).GetObject());
}

inline void DestroyImmediateAllChildren(const engine::Transform& trans) {
    // Children are taken from the last down, so removing one leaves the lower indices valid.
    for (int index = trans.ChildCount() - 1; index >= 0; --index)
        engine::DestroyImmediate(trans.Child(index).GetObject());
}

} // namespace KestroLibrary::TransformExt
