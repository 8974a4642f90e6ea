#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameter.h"

namespace engine {

/// States that play clips and the transitions between them, in one or more layers. It knows no scene objects, so
/// any number of animators share it. docs/animation.md has the format.
class AnimatorController final : public Asset {
public:
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;

        bool Holds(float actual) const;
    };
    struct Transition {
        std::size_t target = 0;
        std::vector<Condition> conditions; ///< All must hold.
        float exitTime = 0;                ///< The share of the clip that must have played.
        float fade = 0;                    ///< Seconds.
        bool hasTrigger = false;
    };
    struct State {
        std::string name;
        std::size_t layer = 0;
        Ref<AnimationClip> clip;
        float speed = 1;
        std::optional<std::size_t> speedParameter;
        float fade = 0; ///< Of the transitions into it that name none.
        std::vector<Transition> transitions;
        std::vector<const TypeInfo*> hooks;
        std::vector<std::size_t> channels; ///< For each track of the clip, its index in Channels.
        std::size_t firstEvent = 0;        ///< Its place among the events of all states.
    };
    struct Layer {
        std::size_t firstState = 0;
        std::vector<Transition> fromAny;
    };

    static void Describe(TypeBuilder<AnimatorController>& type);
    /// A controller whose one state, named "Clip", plays the clip.
    static std::shared_ptr<AnimatorController> Playing(AnimationClip& clip);

    const std::vector<AnimatorParameter>& Parameters() const { return parameterList; }
    /// Of all layers.
    const std::vector<State>& States() const { return stateList; }
    const std::vector<Layer>& Layers() const { return layerList; }
    /// Every property that one of the clips keys, once.
    const std::vector<Property>& Channels() const { return channels; }

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

private:
    void OnLoaded() override;
    void ReadLayer(const Node& layerStates, const Node& layerAny);
    State ReadState(const std::string& name, const Node& node) const;
    void AddState(State state);
    std::vector<Transition> ReadTransitions(const Node& targets) const;
    Transition TransitionTo(const Node& name) const;
    void AddAlternatives(std::vector<Transition>& transitions, const Transition& base, const Node& when) const;
    Condition ReadCondition(const Node& node) const;
    std::size_t ParameterNamed(const Node& name) const;

    float fade = 0.1f;
    Node parameters;
    Node states;
    Node any;
    Node layers;

    std::vector<AnimatorParameter> parameterList;
    std::vector<State> stateList;
    std::vector<Layer> layerList;
    std::vector<Property> channels;
    std::size_t eventCount = 0;
};

} // namespace engine
