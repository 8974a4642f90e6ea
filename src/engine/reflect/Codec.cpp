/*
 * Turns one content node into one plain value, or fails at that node. ReadValue hands the kinds it
 * does not take apart itself to the ReadPlain overloads here, and colour lists and curve keys go
 * back through ReadValue for their elements. The two detail functions serve enumerations: one
 * builds the table's names, the other finds a name's position among them.
 */
#include "engine/reflect/Codec.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

template <glm::length_t N>
void ReadVector(glm::vec<N, float>& value, const Node& node) {
    // A list must hold exactly N items, as the loop below indexes that many.
    if (!node.IsScalar() && node.Items().size() != N)
        node.Fail(fmt::format("expected {} numbers", N));
    for (glm::length_t i = 0; i < N; ++i)
        ReadPlain(value[i], node.IsScalar() ? node : node.Items()[static_cast<std::size_t>(i)]);
}

} // namespace

void ReadPlain(bool& value, const Node& node) {
    value = node.AsBool();
}

void ReadPlain(int& value, const Node& node) {
    value = node.AsInt();
}

void ReadPlain(float& value, const Node& node) {
    value = static_cast<float>(node.AsNumber());
}

void ReadPlain(double& value, const Node& node) {
    value = node.AsNumber();
}

void ReadPlain(std::string& value, const Node& node) {
    value = node.IsNull() ? "" : node.Text();
}

void ReadPlain(Vec2& value, const Node& node) {
    ReadVector(value, node);
}

void ReadPlain(Vec3& value, const Node& node) {
    ReadVector(value, node);
}

void ReadPlain(Vec4& value, const Node& node) {
    ReadVector(value, node);
}

void ReadPlain(Quat& value, const Node& node) {
    Vec3 degrees;
    ReadVector(degrees, node);
    value = FromEuler(degrees);
}

void ReadPlain(Color& value, const Node& node) {
    if (node.IsList()) {
        std::vector<float> channels;
        ReadValue(channels, node);
        if (channels.size() != 3 && channels.size() != 4)
            node.Fail("a colour has three or four channels");
        // Supplies a missing fourth channel: [1, 0.5, 0] becomes 1, 0.5, 0, 1. After four channels
        // the extra 1 sits at index 4, unread.
        channels.push_back(1);
        value = {channels[0], channels[1], channels[2], channels[3]};
    } else if (const std::optional<Color> parsed = Color::Parse(node.Text())) {
        value = *parsed;
    } else {
        node.Fail(fmt::format("expected a colour such as \"#ffcc33\", not '{}'", node.Text()));
    }
}

void ReadPlain(Curve& value, const Node& node) {
    ReadValue(value.keys, node);
    // Keys with equal times pass; only a step back in time fails.
    if (!std::ranges::is_sorted(value.keys, {}, [](const Vec2& key) { return key.x; }))
        node.Fail("a curve's keys must be in order of time");
}

void ReadPlain(Node& value, const Node& node) {
    value = node;
}

// The position returned indexes the table's values, so names and values must run in the same
// order.
std::size_t detail::ReadChoice(const std::vector<std::string>& names, const Node& node) {
    const auto found = std::ranges::find(names, node.Text());
    if (found == names.end())
        node.Fail(fmt::format("'{}' is not one of {}", node.Text(), fmt::join(names, ", ")));
    return static_cast<std::size_t>(found - names.begin());
}

// Cuts at commas and drops spaces: "Walk, Run" gives "Walk" and "Run".
std::vector<std::string> detail::SplitEnumNames(std::string_view list) {
    std::vector<std::string> names(1);
    for (const char c : list) {
        if (c == ',')
            names.emplace_back();
        else if (c != ' ')
            names.back() += c;
    }
    return names;
}

} // namespace engine
