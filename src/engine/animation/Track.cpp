/*
 * Reads one animated property from its name and node, and computes its value at a given time. The
 * constructor splits the name, then fills either a list of keys or a wave. Reading the values also
 * settles the track's shape, which is complete only once the last value is read. Sample works from
 * either form, and takes the rest value as an argument because it is not known while reading.
 */
#include "engine/animation/Track.h"

#include "engine/reflect/Codec.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

struct AxisName {
    std::string_view name;
    const char* field;
    int axis;
};
constexpr AxisName AxisNames[] = {{"x", "position", 0},     {"y", "position", 1},   {"z", "position", 2},
                                  {"pitch", "rotation", 0}, {"yaw", "rotation", 1}, {"roll", "rotation", 2}};

} // namespace

Track::Track(const std::string& name, const Node& node, Ease ease) : source(node) {
    ReadName(name);
    // A plain value is a single key at 0, which SampleKeys then returns for every time.
    if (!node.IsMap())
        keys.push_back({0, ease, ReadKeyValue(node, Neutral())});
    else if (node["wave"] || node["hop"])
        ReadWave(node);
    else
        ReadKeys(node, ease);
    // Stands after the reading because only then is the shape final.
    if (axis != AllAxes && shape != Shape::Number && shape != Shape::Rest)
        node.Fail(fmt::format("'{}' takes single numbers", name));
}

void Track::ReadName(const std::string& name) {
    // 'Door.yaw' gives the object 'Door' and the field 'rotation' on axis 1. Without a dot, `last
    // + 1` wraps round to 0, so the whole name is the field. With a single dot, `first` equals
    // `last` and the component stays empty.
    const std::size_t first = name.find('.'), last = name.rfind('.');
    property.field = name.substr(last + 1);
    if (first != std::string::npos)
        property.object = name.substr(0, first);
    if (first != last)
        property.component = name.substr(first + 1, last - first - 1);
    for (const AxisName& alias : AxisNames) {
        // With a component named, 'x' or 'yaw' stays the name of that component's own field.
        if (property.component.empty() && property.field == alias.name) {
            property.field = alias.field;
            axis = alias.axis;
        }
    }
}

void Track::ReadKeys(const Node& node, Ease ease) {
    for (const auto& [when, value] : node.Entries()) {
        // What follows the space is the key's own ease; without it the track's ease holds.
        const std::size_t space = when.find(' ');
        Key key{0, ease, ReadKeyValue(value, Neutral())};
        ReadValue(key.time, value.WithText(when.substr(0, space)));
        if (space != std::string::npos)
            ReadValue(key.ease, value.WithText(when.substr(space + 1)));
        // Strictly rising times keep the list sorted for the search in SampleKeys and its divisor
        // above 0.
        if (key.time < 0 || (!keys.empty() && key.time <= keys.back().time))
            value.Fail(fmt::format("the times of keys must rise from 0, and {} does not", key.time));
        keys.push_back(key);
    }
    // SampleKeys steps back from the key it finds, so there must be one at 0, even for an empty
    // map.
    if (keys.empty() || keys.front().time > 0)
        keys.insert(keys.begin(), Key{});
    // A switch has nothing between off and on. This waits for all keys, since a later number would
    // change the shape.
    if (shape == Shape::Switch)
        for (Key& key : keys)
            key.ease = Ease::Step;
}

void Track::ReadWave(const Node& node) {
    const char* kind = node["hop"] ? "hop" : "wave";
    node.AllowKeys({kind, "around", "cycles", "phase"});
    // Axes missing from the reach are 0 and so do not swing.
    wave = Wave{.reach = ReadKeyValue(node[kind], 0).value_or(Vec4(0)), .hops = static_cast<bool>(node["hop"])};
    if (node["around"])
        wave->around = ReadKeyValue(node["around"], Neutral());
    wave->cycles = ReadOr(node["cycles"], wave->cycles);
    wave->phase = ReadOr(node["phase"], wave->phase);
}

// Returns nothing for 'rest', which sampling replaces by the rest value it is given. Each value
// can raise the shape but, colours aside, not lower it.
std::optional<Vec4> Track::ReadKeyValue(const Node& node, float missingAxis) {
    if (node.IsList()) {
        const std::vector<Node>& numbers = node.Items();
        if (numbers.size() < 2 || numbers.size() > 4)
            node.Fail("expected two to four numbers");
        Vec4 value(missingAxis);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            ReadValue(value[static_cast<int>(i)], numbers[i]);
        shape = std::max(shape, Shape::Vector);
        return value;
    }
    const std::string& text = node.Text();
    if (text == "rest")
        return std::nullopt;
    if (text == "true" || text == "false") {
        shape = std::max(shape, Shape::Switch);
        return Vec4(node.AsBool() ? 1.0f : 0.0f);
    }
    if (text.starts_with('#')) {
        Color color;
        ReadValue(color, node);
        shape = Shape::Color;
        return color.ToVec4();
    }
    shape = std::max(shape, Shape::Number);
    // The number fills all axes, so an axis track finds it on whichever axis it takes.
    return Vec4(static_cast<float>(node.AsNumber()));
}

// Keys go by seconds, waves by the share of the clip's pass. An axis track leaves the other axes
// of `value` alone, so tracks for x and y can fill one position together.
void Track::Sample(float seconds, float cycle, const Vec4& rest, Vec4& value) const {
    const Vec4 sampled = wave ? SampleWave(cycle, rest) : SampleKeys(seconds, rest);
    if (axis == AllAxes)
        value = sampled;
    else
        value[axis] = sampled[axis];
}

Vec4 Track::SampleKeys(float seconds, const Vec4& rest) const {
    // Finds the first key still ahead, whose ease shapes the way to it. With linear keys of 0 at 0
    // seconds and 10 at 2 seconds, 0.5 seconds gives a share of 0.25 and the value 2.5. After the
    // last key its value stays.
    const auto next = std::ranges::find_if(keys, [seconds](const Key& key) { return key.time > seconds; });
    const Key& previous = *(next - 1);
    const Vec4 from = previous.value.value_or(rest);
    if (next == keys.end())
        return from;
    const float share = Eased(next->ease, (seconds - previous.time) / (next->time - previous.time));
    return from + (next->value.value_or(rest) - from) * share;
}

Vec4 Track::SampleWave(float cycle, const Vec4& rest) const {
    // A wave swings to both sides once per turn, a hop makes one arch to one side. At a quarter
    // turn the wave is at its peak of 1 and the hop at about 0.71. Whole numbers of cycles end
    // where they began, so a looping clip shows no jump.
    const float turns = cycle * wave->cycles + wave->phase;
    const float swing = wave->hops ? std::abs(std::sin(Pi * turns)) : std::sin(2 * Pi * turns);
    return wave->around.value_or(rest) + wave->reach * swing;
}

} // namespace engine
