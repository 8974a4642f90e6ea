/*
 * Plays clips on an object in three stages. Validation binds the controller or clip to the
 * object's tree as a rig, copies of the object remap that rig, and the playing state is made from
 * it when first needed. Enabled animators sit in a list kept for the run, which AdvanceAll walks
 * once a frame. Parameters, states and progress are passed on to the playing state.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorRun.h"
#include "engine/base/Failures.h"
#include "engine/base/PerRun.h"
#include "engine/base/Prefetch.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// In the order they were enabled. One that stops drops out at the next frame.
struct RunningAnimators : std::vector<Ref<Animator>> {};

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("clip", &Animator::clip)
        .Field("speed", &Animator::speed)
        .Field("realTime", &Animator::realTime)
        .Field("bindings", &Animator::bindings)
        .Operation("Play", &Animator::Play)
        .CheckedBy(&Animator::RequireState);
}

// The bindings are derived from the clips, so a value written for them in content is refused.
void Animator::Bindings::Read(const Node& node, const ReadContext&) {
    node.Fail("an animator works out its bindings itself");
}

// Each copy gets a rig of its own that points into its own tree, without looking the names up
// again.
void Animator::Bindings::CopyFrom(const Bindings& from, const Remap& remap) {
    rig = from.rig ? MakePooledShared<AnimationRig>(*from.rig, remap) : nullptr;
}

void Animator::OnValidate() {
    if (controller && clip)
        throw std::invalid_argument("an animator has a controller or a clip, not both");
    if (controller)
        bindings.rig = MakePooledShared<AnimationRig>(*controller, GetObject());
    else if (clip)
        bindings.rig = MakePooledShared<AnimationRig>(*clip, GetObject());
}

void Animator::OnEnable() {
    // `listed` stays true until AdvanceAll drops the entry, so switching off and on within a frame
    // does not list the animator twice and advance it at double speed.
    if (!std::exchange(listed, true))
        PerRun<RunningAnimators>().emplace_back(this);
}

void Animator::OnDisable() {
    // The component's own switch is still on when the cause is its object. If the component itself
    // was switched off, the run is left alone and so keeps its pose.
    const bool objectWentInactive = IsEnabled();
    if (objectWentInactive && run)
        run->Restart();
}

// Const readers may be the first to need the run, which is why the member is mutable. Without a
// rig this stays null, and callers must check.
AnimatorRun* Animator::Run() const {
    if (!run && bindings.rig)
        run = MakePooledShared<AnimatorRun>(bindings.rig);
    return run.get();
}

void Animator::SetFloat(const std::string& name, float value) {
    // Calling Run first makes the run if need be, so `run` can be used directly after it.
    if (float* parameter = Run() ? run->FindParameter(name) : nullptr)
        *parameter = value;
}

float Animator::GetFloat(const std::string& name) const {
    const float* parameter = Run() ? run->FindParameter(name) : nullptr;
    return parameter ? *parameter : 0;
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return controller ? controller->Parameters() : std::span<const AnimatorParameter>();
}

// Without a rig this does nothing, whatever the name. With one, an unknown state throws.
void Animator::Play(const std::string& state) {
    if (Run())
        run->Enter(IndexOfState(bindings.rig->Controller(), state), 0);
}

// Asks the authored assets and not the rig, so it works before the bindings exist. A lone clip is
// treated as a controller with the single state `Clip`; with neither asset, any name passes.
void Animator::RequireState(const std::string& state) const {
    if (controller)
        IndexOfState(*controller, state);
    else if (clip)
        IndexOfState(*AnimatorController::Playing(*clip), state);
}

bool Animator::Calls(std::string_view operation) const {
    const auto calls = [&](const AnimationClip& played) {
        return std::ranges::any_of(played.Events(), [&](const AnimationClip::Event& event) {
            return event.call["call"] && event.call["call"].Text() == operation;
        });
    };
    if (!controller)
        return clip && calls(*clip);
    return std::ranges::any_of(
        controller->States(), [&](const AnimatorController::State& state) { return state.clip && calls(*state.clip); });
}

// Type descriptions are compared by address. A lone clip has no hooks, so the answer is then
// false.
bool Animator::Hooks(const TypeInfo& hook) const {
    return controller && std::ranges::any_of(controller->States(), [&](const AnimatorController::State& state) {
               return std::ranges::find(state.hooks, &hook) != state.hooks.end();
           });
}

std::size_t Animator::IndexOfState(const AnimatorController& machine, const std::string& state) const {
    const std::optional<std::size_t> index = machine.FindState(state);
    if (!index)
        throw std::invalid_argument(fmt::format("the animator of {} has no state '{}'", GetObject().Path(), state));
    return *index;
}

void Animator::Rebind() {
    if (!run)
        return;
    run->ResetParameters();
    run->Restart();
}

void Animator::SetController(AnimatorController* newController) {
    // Built before anything changes, since it may throw; the animator then goes on with its old
    // controller.
    auto rig = newController ? MakePooledShared<AnimationRig>(*newController, GetObject()) : nullptr;
    // The run is cleared here, so the next call of Run makes one for the new rig.
    if (const std::shared_ptr<AnimatorRun> old = std::exchange(run, nullptr))
        old->ReturnToRest();
    controller = newController;
    clip = nullptr;
    bindings.rig = std::move(rig);
}

std::string Animator::CurrentState(std::size_t layer) const {
    return Run() ? run->CurrentState(layer).name : std::string();
}

float Animator::Progress(std::size_t layer) const {
    return Run() ? run->Progress(layer) : 0;
}

// Data is fetched into the cache in stages, each following pointers that an earlier one asked for.
// Animator 10 is fetched at index 5, its run at 6, the run's parts at 7, their parts at 8 and the
// target slots at 9, so that it can be advanced at 10.
void Animator::AdvanceAll() {
    RunningAnimators& running = PerRun<RunningAnimators>();
    const auto at = [&](std::size_t index) { return index < running.size() ? running[index].Get() : nullptr; };
    // Reads the member and not Run, so looking ahead makes no runs.
    const auto runAt = [&](std::size_t index) { return at(index) ? at(index)->run.get() : nullptr; };
    // By index, since a clip may switch on further animators, which are posed in this same frame.
    for (std::size_t i = 0; i < running.size(); ++i) {
        PrefetchWhole(at(i + 5));
        PrefetchWhole(runAt(i + 4));
        if (const AnimatorRun* ahead = runAt(i + 3))
            ahead->PrefetchParts();
        if (const AnimatorRun* afterNext = runAt(i + 2))
            afterNext->PrefetchPartsOfParts();
        if (const AnimatorRun* next = runAt(i + 1))
            next->PrefetchTargetSlots();

        // A plain pointer and not a reference to the list's element, since an animator enabled
        // during the advance can make the list reallocate.
        Animator* animator = running[i].Get();
        if (!animator || !animator->IsActiveAndEnabled() || !animator->Run())
            continue;
        const float seconds = (animator->realTime ? Time::RealDelta() : Time::Delta()) * animator->speed;
        // The copy keeps the run alive should an event swap the controller.
        Guarded(animator, [&, run = animator->run] { run->Advance(*animator, seconds); });
    }
    // Entries go after the loop, so no index shifts during it. The assignment inside the test also
    // clears `listed`, which lets OnEnable add the animator again later.
    std::erase_if(running, [](const Ref<Animator>& animator) {
        return !animator || !(animator->listed = animator->IsActiveAndEnabled());
    });
}

} // namespace engine
