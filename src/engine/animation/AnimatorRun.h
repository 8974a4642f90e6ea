#pragma once

#include "engine/animation/AnimationRig.h"
#include "engine/animation/StateHook.h"
#include "engine/base/Pooled.h"

#include <map>

namespace engine {

/// The changing side of one animator: its parameters, the states it is in and the pose they make.
class AnimatorRun {
public:
    using State = AnimatorController::State;

    explicit AnimatorRun(std::shared_ptr<const AnimationRig> rig);

    /// Null when there is none of that name.
    float* FindParameter(std::string_view name);
    void ResetParameters();
    /// Puts every layer into its first state and clears the triggers.
    void Restart();
    void Enter(std::size_t state, float fade);
    /// Gives every property back the value it had before a clip took it.
    void ReturnToRest();

    const State& CurrentState(std::size_t layer) const { return *layers.at(layer).back().state; }
    float Progress(std::size_t layer) const { return layers.at(layer).back().Progress(); }

    /// Takes transitions, moves time on and poses the objects; only then do hooks and events run, so that they see
    /// the pose and are free to steer the animator.
    void Advance(Animator& animator, float seconds);

    /// Ask for the memory that Advance will touch: first what this points to, then what that points to, then where
    /// its channels' targets are.
    void PrefetchParts() const;
    void PrefetchPartsOfParts() const;
    void PrefetchTargetSlots() const;

private:
    /// A state that is playing. It goes on, events and all, until the one after it has faded in.
    struct Playback {
        const State* state = nullptr;
        const AnimationClip* clip = nullptr;
        float fadeLength = 0;
        float age = 0;  ///< Seconds since it was entered, whatever the state's speed.
        float time = 0; ///< Seconds into the clip's current pass.
        int passes = 0;
        std::size_t nextEvent = 0;
        bool begun = false;

        float Weight() const { return age < fadeLength ? age / fadeLength : 1; }
        float Cycle() const { return clip->Length() > 0 ? time / clip->Length() : 1; }
        float Progress() const { return static_cast<float>(passes) + Cycle(); }
    };
    /// A channel belongs to the animator only while a playing state keys it.
    struct Hold {
        bool held = false;
        bool keyed = false;
        Vec4 rest{0};
        Vec4 restKey{0};
    };

    void TakeTransitions();
    const AnimatorController::Transition* ChooseTransition(std::size_t layer) const;
    void MoveOn(Playback& playback, float seconds);
    void TakeHold();
    void Sample(const Playback& playback, PooledVector<Vec4>& into) const;
    void BlendLayer(const PooledVector<Playback>& playing);
    void WritePose();
    void RunHooks(const State& state, Animator& animator);

    std::shared_ptr<const AnimationRig> rig;
    PooledVector<float> parameters;
    PooledVector<PooledVector<Playback>> layers; ///< In each, the current state is last.
    PooledVector<Hold> holds;
    std::map<const TypeInfo* const*, std::unique_ptr<Object>> hooks; ///< By their entry in a state's list.

    // Kept between frames only for their memory.
    PooledVector<Vec4> pose, lowerLayers, incoming;
    PooledVector<const State*> entered;
    PooledVector<const BoundCall*> dueEvents;
    PooledVector<const AnimatorController::Transition*> taken;
};

} // namespace engine
