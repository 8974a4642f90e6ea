#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Channel.h"
#include "engine/base/Pooled.h"
#include "engine/scene/BoundEvent.h"

namespace engine {

/// A controller bound to one tree of objects: every name in its clips is looked up.
class AnimationRig {
public:
    /// These throw a ContentError for a name that the tree lacks.
    AnimationRig(AnimatorController& controller, SceneObject& root);
    AnimationRig(AnimationClip& clip, SceneObject& root);
    /// The same bindings in a copy of the tree.
    AnimationRig(const AnimationRig& original, const Remap& remap);

    const AnimatorController& Controller() const { return *controller; }
    /// In the order of the controller's channels.
    const PooledVector<Channel>& Channels() const { return channels; }
    /// The events of all states, in their order.
    const PooledVector<BoundCall>& Events() const { return events; }

private:
    void Bind(SceneObject& root);

    std::shared_ptr<AnimatorController> ownController; ///< For a lone clip.
    Ref<AnimatorController> controller;
    PooledVector<Channel> channels;
    PooledVector<BoundCall> events;
};

} // namespace engine
