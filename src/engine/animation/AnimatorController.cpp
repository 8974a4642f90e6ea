/*
 * Reads an authored state machine into flat lists of parameters, states and channels that refer to
 * each other by index. Loading goes from parameters to states to transitions, since each step
 * looks up names from the ones before. All layers share one list of states, and each layer
 * remembers where its part begins. Conditions are small texts, split into alternatives and then
 * into single tests. A lone clip skips the reading and gets a controller with one state.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/StateHook.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

using Kind = AnimatorParameter::Kind;
using Test = AnimatorController::Condition::Test;

/// The keys of a state that are its own; all others belong to a clip written in place.
constexpr std::string_view StateKeys[] = {"clip", "speed", "speedParameter", "fade", "to", "then", "hooks"};
constexpr std::pair<std::string_view, Test> Comparisons[] = {
    {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};

// Splitting `a or b` at ` or ` gives `a` and `b`: the first piece ends at 1, the next starts at 5,
// and start then passes the end. Empty text gives one empty piece, and so does a separator at the
// very end.
std::vector<Node> Split(const Node& node, std::string_view separator) {
    std::vector<Node> pieces;
    const std::string& text = node.Text();
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(node.WithText(text.substr(start, end - start)));
        start = end + separator.size();
    }
    return pieces;
}

AnimatorParameter ReadParameter(const std::string& name, const Node& node) {
    const std::string& text = node.Text();
    if (text == "trigger")
        return {name, Kind::Trigger};
    if (text == "true" || text == "false")
        return {name, Kind::Bool, node.AsBool() ? 1.0f : 0.0f};
    // The dot decides the kind: `3` is an Int and `3.0` a Float. Both are stored as a float.
    return {name, text.find('.') == std::string::npos ? Kind::Int : Kind::Float, static_cast<float>(node.AsNumber())};
}

// A state with `speed`, `length` and `keys` yields a clip of `length` and `keys`. Such leftovers
// beside a named clip are refused, since they would have no effect.
Node ClipOf(const Node& state) {
    std::vector<Node::Entry> clipEntries;
    for (const Node::Entry& entry : state.Entries())
        if (std::ranges::count(StateKeys, entry.key) == 0)
            clipEntries.push_back(entry);
    if (!state["clip"])
        return state.WithEntries(std::move(clipEntries));
    if (!clipEntries.empty())
        state.Fail(fmt::format("a state that names a clip cannot have '{}'", clipEntries.front().key));
    return state["clip"];
}

const TypeInfo& HookNamed(const Node& name) {
    const TypeInfo* type = FindType(name.Text());
    // Whether the type derives from StateHook is tested on a trial object, which is gone by the
    // end of the condition.
    if (!type || !type->create || !dynamic_cast<StateHook*>(type->create().get()))
        name.Fail(fmt::format("'{}' is no state hook", name.Text()));
    return *type;
}

// The first match wins; no match gives an empty optional.
template <class Item>
std::optional<std::size_t> IndexByName(const std::vector<Item>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name)
            return i;
    return std::nullopt;
}

} // namespace

// Flags are stored as 1 or 0, so a test for being set is NotEqual to 0.
bool AnimatorController::Condition::Holds(float actual) const {
    switch (test) {
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
    case Test::Less: return actual < value;
    case Test::Greater: return actual > value;
    }
    return false;
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("fade", &AnimatorController::fade)
        .Field("parameters", &AnimatorController::parameters)
        .Required("states", &AnimatorController::states)
        .Field("any", &AnimatorController::any)
        .Field("layers", &AnimatorController::layers);
}

std::shared_ptr<AnimatorController> AnimatorController::Playing(AnimationClip& clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetPath(clip.Path());
    controller->layerList.emplace_back();
    // This bypasses OnLoaded, so the layer it would have made is added by hand just above. The
    // state has no transitions.
    controller->AddState({.name = "Clip", .clip = clip});
    return controller;
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(parameterList, name);
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    return IndexByName(stateList, name);
}

void AnimatorController::OnLoaded() {
    // Parameters come first, because `speedParameter` and the conditions are resolved to indexes
    // while the layers are read.
    for (const auto& [name, value] : parameters.Entries())
        parameterList.push_back(ReadParameter(name, value));
    ReadLayer(states, any);
    for (const Node::Entry& layer : layers.Entries()) {
        layer.value.AllowKeys({"states", "any"});
        // A layer without `states` is passed on as an empty map, so that ReadLayer refuses it.
        ReadLayer(layer.value["states"] ? layer.value["states"] : layer.value.WithEntries({}), layer.value["any"]);
    }
}

void AnimatorController::ReadLayer(const Node& layerStates, const Node& layerAny) {
    if (layerStates.Entries().empty())
        layerStates.Fail("a layer needs a state");
    // The size before any state is added is the layer's first index: after a layer of three
    // states, the next one starts at 3.
    Layer& layer = layerList.emplace_back(Layer{stateList.size()});
    for (const auto& [name, node] : layerStates.Entries())
        AddState(ReadState(name, node));

    // Transitions come second, since they may name states further down.
    layer.fromAny = ReadTransitions(layerAny);
    for (const auto& [name, node] : layerStates.Entries()) {
        // A state written as a bare clip name has no room for transitions.
        if (!node.IsMap())
            continue;
        std::vector<Transition>& transitions = stateList[*FindState(name)].transitions;
        transitions = ReadTransitions(node["to"]);
        // `then` adds a transition without conditions and with an exit time of 1. It stands after
        // those from `to`.
        if (!node["then"].IsNull())
            transitions.emplace_back(TransitionTo(node["then"])).exitTime = 1;
    }
}

AnimatorController::State AnimatorController::ReadState(const std::string& name, const Node& node) const {
    // The search covers all layers, so a state's name is enough to find it without naming its
    // layer.
    if (FindState(name))
        node.Fail(fmt::format("another layer already has a state '{}'", name));
    // ReadLayer has already appended the current layer, so it is the last one. The controller's
    // fade applies unless the state has its own.
    State state{.name = name, .layer = layerList.size() - 1, .fade = fade};
    ReadValue(state.clip, node.IsScalar() ? node : ClipOf(node));
    if (!state.clip)
        node.Fail("the state has no clip");
    if (!node.IsMap())
        return state;
    state.speed = ReadOr(node["speed"], state.speed);
    if (node["speedParameter"])
        state.speedParameter = ParameterNamed(node["speedParameter"]);
    state.fade = ReadOr(node["fade"], state.fade);
    for (const Node& hook : node["hooks"].Items())
        state.hooks.push_back(&HookNamed(hook));
    return state;
}

// The clip must be set. AnimationRig::Bind walks states and tracks in the same order and relies on
// this numbering.
void AnimatorController::AddState(State state) {
    for (const Track& track : state.clip->Tracks()) {
        // Tracks of the same property share a channel. If one state drives A and B and the next B
        // and C, their channels are 0, 1 and 1, 2. A new property gets the index that the push
        // below fills.
        const auto known = std::ranges::find(channels, track.GetProperty());
        state.channels.push_back(static_cast<std::size_t>(known - channels.begin()));
        if (known == channels.end())
            channels.push_back(track.GetProperty());
    }
    // Event numbers run on across states: with two events in the first and three in the second,
    // the second starts at 2 and the count ends at 5.
    state.firstEvent = eventCount;
    eventCount += state.clip->Events().size();
    stateList.push_back(std::move(state));
}

std::vector<AnimatorController::Transition> AnimatorController::ReadTransitions(const Node& targets) const {
    std::vector<Transition> transitions;
    for (const auto& [name, node] : targets.Entries()) {
        // The entry's key names the target. Its value is either the condition itself or a map with
        // details.
        Transition transition = TransitionTo(node.WithText(name));
        if (!node.IsMap()) {
            AddAlternatives(transitions, transition, node);
            continue;
        }
        node.AllowKeys({"when", "after", "fade"});
        transition.exitTime = ReadOr(node["after"], transition.exitTime);
        transition.fade = ReadOr(node["fade"], transition.fade);
        // Without `when` there is one transition that has no conditions.
        if (node["when"])
            AddAlternatives(transitions, transition, node["when"]);
        else
            transitions.push_back(transition);
    }
    return transitions;
}

AnimatorController::Transition AnimatorController::TransitionTo(const Node& name) const {
    const std::optional<std::size_t> target = FindState(name.Text());
    // The layer being read is the last, so a lower index belongs to an earlier layer. If it starts
    // at 3, state 2 is refused.
    if (!target || *target < layerList.back().firstState)
        name.Fail(fmt::format("there is no state '{}' in this layer", name.Text()));
    // The default fade is that of the state being entered, not of the one being left.
    return {.target = *target, .fade = stateList[*target].fade};
}

void AnimatorController::AddAlternatives(std::vector<Transition>& transitions, const Transition& base,
                                         const Node& when) const {
    // Splitting at ` or ` first makes ` and ` bind tighter: `a and b or c` becomes one transition
    // that needs both a and b, and another that needs c. Both copy the target, exit time and fade
    // of the base.
    for (const Node& alternative : Split(when, " or ")) {
        Transition& transition = transitions.emplace_back(base);
        for (const Node& text : Split(alternative, " and ")) {
            const Condition& condition = transition.conditions.emplace_back(ReadCondition(text));
            transition.hasTrigger |= parameterList[condition.parameter].kind == Kind::Trigger;
        }
    }
}

// `grounded` tests for not 0, `not grounded` for 0, and `speed > 0.5` compares. Words are parted
// by exactly one space; a doubled space makes an empty extra word, and the text is refused.
AnimatorController::Condition AnimatorController::ReadCondition(const Node& node) const {
    const std::vector<Node> words = Split(node, " ");
    if (words.size() == 1)
        return {ParameterNamed(words[0]), Test::NotEqual, 0};
    if (words.size() == 2 && words[0].Text() == "not")
        return {ParameterNamed(words[1]), Test::Equal, 0};
    for (const auto& [sign, test] : Comparisons)
        if (words.size() == 3 && words[1].Text() == sign)
            return {ParameterNamed(words[0]), test, static_cast<float>(words[2].AsNumber())};
    node.Fail(fmt::format("'{}' is no condition", node.Text()));
}

std::size_t AnimatorController::ParameterNamed(const Node& name) const {
    const std::optional<std::size_t> index = FindParameter(name.Text());
    if (!index)
        name.Fail(fmt::format("there is no parameter '{}'", name.Text()));
    return *index;
}

} // namespace engine
