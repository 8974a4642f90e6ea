#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/scene/Component.h"

#include <span>

namespace engine {

class AnimationClip;
class AnimatorController;
class AnimatorRun;
class AnimationRig;

/// Plays a controller, or one clip, on its object and those below it. Disabling the component holds the pose;
/// deactivating the object makes it begin again from its first state. docs/animation.md has the format.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);
    Animator();
    ~Animator() override;

    /// A parameter that the controller lacks is ignored when set and reads as 0.
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value);
    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    float GetFloat(const std::string& name) const;
    std::span<const AnimatorParameter> Parameters() const;

    /// Starts the state from its beginning, without a fade. Throws when the controller has no such state.
    void Play(const std::string& state);
    /// Back to the first state and the parameters' initial values.
    void Rebind();

    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    /// Null stops it. Throws a ContentError when the clips name something that the object lacks.
    void SetController(AnimatorController* newController);
    /// Throws for a state that the authored controller lacks. A component that plays a state by name asks for it in its
    /// OnValidate, so that a template without it is refused at load.
    void RequireState(const std::string& state) const;
    /// Whether a clip of some state calls `operation` from its events, or some state has a hook of `hook`'s type. A
    /// component whose work an animation starts asks in its validation, so that a line of events lost is refused.
    bool Calls(std::string_view operation) const;
    bool Hooks(const TypeInfo& hook) const;

    /// The state that the layer is in or is fading into; empty without a controller.
    std::string CurrentState(std::size_t layer = 0) const;
    /// How many lengths of its clip that state has played.
    float Progress(std::size_t layer = 0) const;

    /// The frame's work for every running animator.
    static void AdvanceAll();

private:
    /// What the clips name, looked up once in the template and carried over to its copies.
    struct Bindings {
        std::shared_ptr<const AnimationRig> rig;

        void Read(const Node& node, const ReadContext& context);
        void CopyFrom(const Bindings& from, const Remap& remap);
    };

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Made at first use; null without a controller.
    AnimatorRun* Run() const;
    std::size_t IndexOfState(const AnimatorController& machine, const std::string& state) const;

    Ref<AnimatorController> controller;
    Ref<AnimationClip> clip; ///< In place of a controller.
    float speed = 1;
    bool realTime = false; ///< Ignores the time scale, as widgets over a paused game must.
    Bindings bindings;

    mutable std::shared_ptr<AnimatorRun> run;
    bool listed = false;
};

} // namespace engine
