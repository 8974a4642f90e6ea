/*
 * Steps one animator through a frame and writes the resulting pose to the scene. Advance picks
 * transitions, moves each playing state on, lets every layer blend its states over the layers
 * before it, writes the pose, and last runs the hooks and events gathered on the way. Each layer
 * is a list of playbacks, oldest first and current one last, and after construction none of them
 * is ever empty. The holds remember what a property was before a clip took it, so that WritePose
 * can give it back.
 */
#include "engine/animation/AnimatorRun.h"

#include "engine/animation/Animator.h"
#include "engine/base/Failures.h"
#include "engine/base/Prefetch.h"

#include <algorithm>

namespace engine {

namespace {
/// However fast or short a looping clip is, a frame comes to an end.
constexpr float MaxPassesPerFrame = 16;
} // namespace

using Transition = AnimatorController::Transition;

// `pose` takes its size from `holds`, and both from `rig`, so the order in which the header
// declares these members matters.
AnimatorRun::AnimatorRun(std::shared_ptr<const AnimationRig> boundRig)
    : rig(std::move(boundRig)), layers(rig->Controller().Layers().size()), holds(rig->Channels().size()),
      pose(holds.size()) {
    // The parameters must exist before Restart, which walks them to set the triggers to 0. The
    // other way round it would walk an empty list, and triggers would keep their initial values.
    ResetParameters();
    Restart();
}

// The pointer leads straight into `parameters`, so what is written through it is what the next
// Advance tests and multiplies by.
float* AnimatorRun::FindParameter(std::string_view name) {
    const std::optional<std::size_t> index = rig->Controller().FindParameter(name);
    return index ? &parameters[*index] : nullptr;
}

void AnimatorRun::ResetParameters() {
    parameters.clear();
    // Same order as in the controller, since conditions and speed parameters address both lists by
    // one index.
    for (const AnimatorParameter& parameter : rig->Controller().Parameters())
        parameters.push_back(parameter.initial);
}

// Leaves the holds alone: a property that the first states do not key goes back to rest in the
// next Advance, not here.
void AnimatorRun::Restart() {
    const AnimatorController& controller = rig->Controller();
    for (const AnimatorController::Layer& layer : controller.Layers())
        Enter(layer.firstState, 0);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (controller.Parameters()[i].kind == AnimatorParameter::Kind::Trigger)
            parameters[i] = 0;
}

// Without a fade the new playback replaces all others in its layer. With one it is put on top of
// them, and they play on until Advance finds it fully faded in. Either way the front playback of a
// layer has full weight, which BlendLayer relies on.
void AnimatorRun::Enter(std::size_t stateIndex, float fade) {
    const State& state = rig->Controller().States()[stateIndex];
    PooledVector<Playback>& playing = layers[state.layer];
    if (fade <= 0)
        playing.clear();
    playing.push_back({.state = &state, .clip = &*state.clip, .fadeLength = fade});
}

// With nothing keyed, WritePose writes the rest value of each held property and lets go of it. The
// next Advance then reads a fresh rest value.
void AnimatorRun::ReturnToRest() {
    for (Hold& hold : holds)
        hold.keyed = false;
    WritePose();
}

void AnimatorRun::Advance(Animator& animator, float seconds) {
    entered.clear();
    dueEvents.clear();
    // Before time moves, so that a state entered now also begins, moves and shows in this same
    // frame.
    TakeTransitions();
    for (PooledVector<Playback>& playing : layers) {
        for (Playback& playback : playing)
            MoveOn(playback, std::max(seconds, 0.0f));
        // Searches from the newest down for a playback of full weight, which hides all below it.
        // With weights 1, 1 and 0.4, the search stops at index 1 and only the oldest is erased.
        // Index 0 has nothing below it and needs no look.
        for (std::size_t i = playing.size() - 1; i > 0; --i) {
            if (playing[i].Weight() == 1) {
                playing.erase(playing.begin(), playing.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }

    // Comes after the erasing, so that a property keyed only by a state that has just faded out is
    // released in this frame.
    TakeHold();
    for (const PooledVector<Playback>& playing : layers)
        BlendLayer(playing);
    WritePose();

    for (const State* state : entered)
        RunHooks(*state, animator);
    for (const BoundCall* event : dueEvents)
        event->Invoke();
}

void AnimatorRun::PrefetchParts() const {
    PrefetchWhole(rig.get());
    Prefetch(parameters.data());
    Prefetch(layers.data());
    Prefetch(holds.data(), holds.size() * sizeof(Hold));
    Prefetch(pose.data(), pose.size() * sizeof(Vec4));
}

void AnimatorRun::PrefetchPartsOfParts() const {
    Prefetch(rig->Channels().data(), rig->Channels().size() * sizeof(Channel));
    for (const PooledVector<Playback>& playing : layers)
        PrefetchWhole(playing.data());
}

void AnimatorRun::PrefetchTargetSlots() const {
    for (const Channel& channel : rig->Channels())
        channel.PrefetchTargetSlot();
}

void AnimatorRun::TakeTransitions() {
    taken.clear();
    // Every layer chooses before any state is entered or trigger cleared. The pointers lead into
    // the controller, so they outlast the changes to the playbacks below.
    for (std::size_t layer = 0; layer < layers.size(); ++layer)
        if (const Transition* transition = ChooseTransition(layer))
            taken.push_back(transition);
    // Triggers are used up only now, so that several layers can answer one.
    for (const Transition* transition : taken) {
        // A state that was never shown has nothing to fade from.
        const std::size_t layer = rig->Controller().States()[transition->target].layer;
        Enter(transition->target, layers[layer].back().begun ? transition->fade : 0);
        for (const AnimatorController::Condition& condition : transition->conditions)
            if (rig->Controller().Parameters()[condition.parameter].kind == AnimatorParameter::Kind::Trigger)
                parameters[condition.parameter] = 0;
    }
}

const Transition* AnimatorRun::ChooseTransition(std::size_t layer) const {
    const AnimatorController& controller = rig->Controller();
    const Playback& current = layers[layer].back();
    // A playback that has not begun counts as progress 0, even where a clip of no length would
    // report 1. Progress includes finished passes: an exit time of 1.5 opens halfway through the
    // second pass of a looping clip.
    const auto isOpen = [&](const Transition& transition) {
        return (current.begun ? current.Progress() : 0) >= transition.exitTime &&
               std::ranges::all_of(transition.conditions, [this](const AnimatorController::Condition& condition) {
                   return condition.Holds(parameters[condition.parameter]);
               });
    };
    // Transitions from any state go before the state's own, and in each list the first open one
    // wins.
    for (const Transition& transition : controller.Layers()[layer].fromAny) {
        // Without a trigger, a condition that stays true would restart the current state in every
        // frame. A trigger is used up when the transition is taken.
        const bool restarts = &controller.States()[transition.target] == current.state;
        if ((!restarts || transition.hasTrigger) && isOpen(transition))
            return &transition;
    }
    for (const Transition& transition : current.state->transitions)
        if (isOpen(transition))
            return &transition;
    return nullptr;
}

void AnimatorRun::MoveOn(Playback& playback, float seconds) {
    const State& state = *playback.state;
    const AnimationClip& clip = *playback.clip;
    // Notes the state once per playback, in its first frame; the hooks themselves wait until the
    // pose is written.
    if (!std::exchange(playback.begun, true) && !state.hooks.empty())
        entered.push_back(&state);

    const float step = seconds * state.speed * (state.speedParameter ? parameters[*state.speedParameter] : 1);
    // Fades run on plain seconds, so they finish even if the state's speed is 0.
    playback.age += seconds;
    // A step that is negative, zero or not finite leaves the clip where it is. For a looping clip
    // of 0.5 seconds, a step of 20 is cut to 8, which is 16 passes.
    if (step > 0 && std::isfinite(step))
        playback.time += clip.Loops() ? std::min(step, MaxPassesPerFrame * clip.Length()) : step;
    // Gathers due events pass by pass, so none is skipped at the seam. In a looping clip of 1
    // second, going from 0.9 to 1.2 first gathers what is left up to the end, then wraps to 0.2
    // and gathers the events from 0 to 0.2. An event at 0 is due in the state's first frame.
    while (true) {
        for (std::size_t& next = playback.nextEvent;
             next < clip.Events().size() && clip.Events()[next].time <= playback.time; ++next)
            dueEvents.push_back(&rig->Events()[state.firstEvent + next]);
        if (!clip.Loops() || playback.time < clip.Length())
            break;
        playback.time -= clip.Length();
        playback.nextEvent = 0;
        ++playback.passes;
    }
    // A clip that does not loop stays on its last moment, with a progress of 1.
    playback.time = std::min(playback.time, clip.Length());
}

void AnimatorRun::TakeHold() {
    for (Hold& hold : holds)
        hold.keyed = false;
    for (const PooledVector<Playback>& playing : layers)
        for (const Playback& playback : playing)
            for (const std::size_t channel : playback.state->channels)
                holds[channel].keyed = true;
    for (std::size_t i = 0; i < holds.size(); ++i) {
        Hold& hold = holds[i];
        if (hold.keyed)
            rig->Channels()[i].PrefetchTarget();
        // Read only when the property is first taken. Later reads would return the animated value
        // and make that the rest.
        if (hold.keyed && !std::exchange(hold.held, true)) {
            hold.rest = rig->Channels()[i].Read();
            hold.restKey = rig->Channels()[i].RestKey(hold.rest);
        }
        pose[i] = hold.restKey;
    }
}

void AnimatorRun::Sample(const Playback& playback, PooledVector<Vec4>& into) const {
    const std::vector<Track>& tracks = playback.clip->Tracks();
    const float cycle = playback.Cycle();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // The lists run in parallel: channel i of the state belongs to track i of the clip.
        // Several tracks may share a channel, each filling one axis.
        const std::size_t channel = playback.state->channels[i];
        tracks[i].Sample(playback.time, cycle, holds[channel].restKey, into[channel]);
    }
}

void AnimatorRun::BlendLayer(const PooledVector<Playback>& playing) {
    // Kept before the first playback writes over it, and only needed when there is a fade.
    if (playing.size() > 1)
        lowerLayers = pose;
    Sample(playing.front(), pose);
    for (const Playback& playback : std::span(playing).subspan(1)) {
        // Starts from the lower layers, not from the outgoing state, so a property that the
        // incoming state does not key fades towards what lies below. If the outgoing state has 4
        // and the layers below have 0, a weight of 0.25 gives 3.
        incoming = lowerLayers;
        Sample(playback, incoming);
        for (std::size_t i = 0; i < pose.size(); ++i)
            pose[i] = rig->Channels()[i].Blend(pose[i], incoming[i], playback.Weight());
    }
}

void AnimatorRun::WritePose() {
    for (std::size_t i = 0; i < holds.size(); ++i) {
        Hold& hold = holds[i];
        // A keyed property gets the pose, one that was held until now gets its rest value once,
        // and any other is not touched, so other code can set it.
        if (std::exchange(hold.held, hold.keyed))
            rig->Channels()[i].Write(hold.keyed ? pose[i] : hold.restKey, hold.rest);
    }
}

void AnimatorRun::RunHooks(const State& state, Animator& animator) {
    // The reference matters: the address of the list entry is the key. A hook type listed by two
    // states thus gets two instances, each created when its state is first entered and reused
    // afterwards.
    for (const TypeInfo* const& type : state.hooks) {
        std::unique_ptr<Object>& hook = hooks[&type];
        if (!hook)
            hook = type->create();
        Guarded(&animator, [&] { static_cast<StateHook&>(*hook).OnStateEnter(animator); });
    }
}

} // namespace engine
