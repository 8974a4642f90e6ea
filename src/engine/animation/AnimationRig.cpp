/*
 * Binds a controller's tracks and events to the objects under a root, or carries such bindings
 * over to a copy of the tree. Both lists follow the controller's numbering, so its indexes can be
 * used on them directly.
 */
#include "engine/animation/AnimationRig.h"

namespace engine {

AnimationRig::AnimationRig(AnimatorController& controller, SceneObject& root) : controller(controller) {
    Bind(root);
}

AnimationRig::AnimationRig(AnimationClip& clip, SceneObject& root)
    : ownController(AnimatorController::Playing(clip)), controller(*ownController) {
    // `ownController` is declared before `controller`, so it is already filled when the
    // initialiser above dereferences it.
    Bind(root);
}

// Looks up no names: each channel and call is remapped from the original, in the same order, and
// the controller is shared.
AnimationRig::AnimationRig(const AnimationRig& original, const Remap& remap)
    : ownController(original.ownController), controller(original.controller) {
    channels.reserve(original.channels.size());
    for (const Channel& channel : original.channels)
        channels.emplace_back(channel, remap);
    CopyValue(events, original.events, remap);
}

// If two states use channels 0, 1 and 1, 2, the first adds two channels, and the second reuses 1
// and adds 2. Each track is checked against its channel, including those that share one.
void AnimationRig::Bind(SceneObject& root) {
    for (const AnimatorController::State& state : controller->States()) {
        const std::vector<Track>& tracks = state.clip->Tracks();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            // The controller numbers its channels in this same order of first use.
            if (state.channels[i] == channels.size())
                channels.emplace_back(tracks[i], root);
            channels[state.channels[i]].Check(tracks[i]);
        }
        for (const AnimationClip::Event& event : state.clip->Events())
            events.emplace_back().Read(event.call, ReadContext{&root});
    }
}

} // namespace engine
