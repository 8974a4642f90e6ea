/*
 * Turns content nodes into a tree of ModelParts, checking them on the way. ModelPart::Read first
 * reads the body, which is a shape, a list of parts or another model, and recurses for nested
 * parts; then come the style, the copies and the mirror flag. CountShapes runs last, since it
 * multiplies what those steps have filled in. Wrong input is reported through Fail on the node
 * concerned, so that the message leads to its place. Sizes, counts and totals are bounded here,
 * before any geometry is built.
 */
#include "engine/render/model/ModelPart.h"

#include "engine/math/Random.h"
#include "engine/render/Model.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

// Holds for each pattern with a 'count' and for all patterns of one part multiplied together.
constexpr int MaxCopies = 1000;
constexpr int MaxSides = 96;
constexpr int MaxSmooth = 3;
// Checked for every part with its children, so nesting cannot slip past the limit on copies. It is
// a double because the product is formed before it is checked.
constexpr double MaxShapes = 10000;

constexpr std::pair<std::string_view, ShapeKind> ShapeKeys[] = {
    {"box", ShapeKind::Box},         {"wedge", ShapeKind::Wedge},       {"sphere", ShapeKind::Sphere},
    {"dome", ShapeKind::Dome},       {"cylinder", ShapeKind::Cylinder}, {"cone", ShapeKind::Cone},
    {"prism", ShapeKind::Prism},     {"capsule", ShapeKind::Capsule},   {"rock", ShapeKind::Rock},
    {"torus", ShapeKind::Torus},     {"star", ShapeKind::Star},         {"plane", ShapeKind::Plane},
    {"disc", ShapeKind::Disc},       {"shadow", ShapeKind::Shadow},     {"lathe", ShapeKind::Lathe},
    {"extrude", ShapeKind::Extrude}, {"tube", ShapeKind::Tube}};
// ReadBody takes a key that is in none of these three lists for the body of the part, so a new
// option must be added to one of them. "on" is the one key here that groups may use too.
constexpr std::string_view ShapeOptionKeys[] = {"round", "depth", "radius", "bones", "smooth", "sides",
                                                "arc",   "taper", "rough",  "flat",  "seed",   "on"};
constexpr std::string_view PlacingKeys[] = {"at",   "turn", "scale",   "mirror", "repeat",
                                            "grid", "ring", "scatter", "places", "colors"};
constexpr std::string_view StyleKeys[] = {"color", "shade", "glow", "gloss", "outline", "bone", "swell"};

// The lists are short enough for a plain search.
bool IsAmong(std::string_view key, std::span<const std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

/// One value, or a list of them.
template <class T>
std::vector<T> OneOrMore(const Node& node) {
    const auto values = node.IsList() ? ReadOr(node, std::vector<T>()) : std::vector{ReadOr(node, T())};
    if (values.empty())
        node.Fail("the list is empty");
    return values;
}

/// The whole number under `key`, which must lie from `min` to `max`.
int WholeNumber(const Node& holder, const char* key, int min, int max, int fallback) {
    const Node node = holder[key];
    const int value = ReadOr(node, fallback);
    // The fallback is not checked, so it may lie outside the range: 'sides' must be from 3 up but
    // falls back to 0, which leaves the choice to the builder.
    if (node && (value < min || value > max))
        node.Fail(fmt::format("'{}' must be from {} to {}, not {}", key, min, max, value));
    return value;
}

// A list of exactly two is bottom and top. Any other value is read as one colour, used at both
// ends.
Gradient ReadGradient(const Node& node) {
    if (node.IsList() && node.Items().size() == 2)
        return {ReadOr(node.Items()[0], Color()), ReadOr(node.Items()[1], Color())};
    const Color color = ReadOr(node, Color());
    return {color, color};
}

// Two numbers stand for three. For a solid they are width and height, with the depth equal to the
// width: [2, 3] gives 2, 3, 2. For a sheet they are width and depth: [2, 3] gives 2, 1, 3.
Vec3 ReadSize(const Node& node, ShapeKind kind, std::string_view key) {
    Vec3 size;
    if (node.IsList() && node.Items().size() == 2) {
        const Vec2 pair = ReadOr(node, Vec2());
        size = IsSheet(kind) ? Vec3(pair.x, 1, pair.y) : Vec3(pair.x, pair.y, pair.x);
    } else {
        size = ReadOr(node, Vec3());
    }
    // Builders divide by the size, so zero must not get through. Asking whether all are above 0,
    // rather than whether one is not, also turns away NaN.
    if (!glm::all(glm::greaterThan(size, Vec3(0))))
        node.Fail(fmt::format("the size of a '{}' must be above 0, not [{}, {}, {}]", key, size.x, size.y, size.z));
    return size;
}

// Tubes run through space, so their points have three coordinates; lathes and extrusions are drawn
// in a plane and get a z of 0.
std::vector<Vec3> ReadPoints(const Node& node, ShapeKind kind) {
    std::vector<Vec3> points;
    for (const Node& item : node.Items())
        points.push_back(kind == ShapeKind::Tube ? ReadOr(item, Vec3()) : Vec3(ReadOr(item, Vec2()), 0));
    // Two equal points in a row would make an edge without a direction, from which no normal can
    // be taken.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // An extruded outline closes by itself, so a last point that repeats the first is dropped: a
    // square written with 5 points keeps 4.
    if (kind == ShapeKind::Extrude && points.size() > 1 && points.front() == points.back())
        points.pop_back();
    // Counted after the repeats are gone, so three equal points do not pass for a line.
    const std::size_t needed = kind == ShapeKind::Extrude ? 3 : 2;
    if (points.size() < needed)
        node.Fail(fmt::format("expected at least {} different points", needed));
    return points;
}

// `value` is what stands under the shape's own key, a size or a list of points; the options are
// its neighbours in `part`. Options that are absent keep the defaults of Shape, except for `flat`,
// which depends on the kind.
Shape ReadShape(const Node& part, ShapeKind kind, std::string_view key, const Node& value) {
    Shape shape;
    shape.kind = kind;
    if (kind == ShapeKind::Lathe || kind == ShapeKind::Extrude || kind == ShapeKind::Tube)
        shape.points = ReadPoints(value, kind);
    else
        shape.size = ReadSize(value, kind, key);
    if (part["radius"])
        shape.radii = OneOrMore<float>(part["radius"]);
    if (part["bones"])
        shape.bones = OneOrMore<std::string>(part["bones"]);
    shape.round = ReadOr(part["round"], shape.round);
    shape.depth = ReadOr(part["depth"], shape.depth);
    // An arc out of range is pulled back silently, while 'sides' and 'smooth' out of range are
    // errors.
    shape.arc = glm::clamp(ReadOr(part["arc"], shape.arc), 1.0f, 360.0f);
    shape.taper = ReadOr(part["taper"], shape.taper);
    shape.rough = ReadOr(part["rough"], shape.rough);
    shape.sides = WholeNumber(part, "sides", 3, MaxSides, 0);
    shape.smooth = WholeNumber(part, "smooth", 0, MaxSmooth, 0);
    shape.seed = ReadOr(part["seed"], 0);
    shape.flat = ReadOr(part["flat"], kind == ShapeKind::Prism || kind == ShapeKind::Rock);
    return shape;
}

// A count of 0 is allowed and leaves the part with no copies at all.
int CopyCount(const Node& pattern) {
    if (!pattern["count"])
        pattern.Fail("'count' is missing");
    return WholeNumber(pattern, "count", 0, MaxCopies, 0);
}

Mat4 Moved(const Vec3& offset, float scale = 1) {
    return Compose(offset, NoRotation, Vec3(scale));
}

// Copy i is moved and turned by i times the step and scaled by the growth to the power of i. With
// a step of [2, 0, 0] and a scale of [0.5, 0.5, 0.5], three copies stand at 0, 2 and 4 with scales
// of 1, 0.5 and 0.25.
std::vector<Mat4> Line(const Node& node) {
    node.AllowKeys({"count", "step", "turn", "scale"});
    const Vec3 step = ReadOr(node["step"], Vec3(0)), turn = ReadOr(node["turn"], Vec3(0));
    const Vec3 growth = ReadOr(node["scale"], Vec3(1));
    std::vector<Mat4> copies;
    Vec3 scale(1);
    for (int i = 0, count = CopyCount(node); i < count; ++i, scale *= growth)
        copies.push_back(Compose(step * static_cast<float>(i), FromEuler(turn * static_cast<float>(i)), scale));
    return copies;
}

std::vector<Mat4> Grid(const Node& node) {
    node.AllowKeys({"count", "step"});
    const Vec3 count = ReadOr(node["count"], Vec3(1)), step = ReadOr(node["step"], Vec3(1));
    // The cells are counted in floats below, which is exact for whole numbers of this size.
    if (!glm::all(glm::greaterThanEqual(count, Vec3(1))) || glm::any(glm::notEqual(count, glm::floor(count))) ||
        count.x * count.y * count.z > MaxCopies)
        node.Fail(fmt::format("a grid has a whole number of cells from 1 to {}, not 'count' [{}, {}, {}]", MaxCopies,
                              count.x, count.y, count.z));
    std::vector<Mat4> copies;
    // The grid is centred on the part: 3 cells with a step of 2 stand at -2, 0 and 2, and 2 cells
    // at -1 and 1. x runs fastest, which fixes the order of the copies.
    for (Vec3 cell(0); cell.z < count.z; ++cell.z)
        for (cell.y = 0; cell.y < count.y; ++cell.y)
            for (cell.x = 0; cell.x < count.x; ++cell.x)
                copies.push_back(Moved((cell - (count - 1.0f) / 2.0f) * step));
    return copies;
}

std::vector<Mat4> Ring(const Node& node) {
    node.AllowKeys({"count", "radius", "arc", "start", "axis"});
    const std::string axisName = ReadOr(node["axis"], std::string("y"));
    if (axisName != "x" && axisName != "y" && axisName != "z")
        node.Fail("the axis is x, y or z");
    const Vec3 axis = axisName == "x" ? WorldRight : axisName == "y" ? WorldUp : WorldForward;
    // The spoke must be at right angles to the axis, or turning would not carry it round.
    // WorldForward would lie along the z axis, so that one starts from WorldUp.
    const Vec3 spoke = (axisName == "z" ? WorldUp : WorldForward) * ReadOr(node["radius"], 0.0f);
    const int count = CopyCount(node);
    const float arc = ReadOr(node["arc"], 360.0f), start = ReadOr(node["start"], 0.0f);
    // On a full circle the last copy must stop short of the first: 4 copies stand at 0, 90, 180
    // and 270 degrees. On a shorter arc both ends are taken: 4 copies over 90 degrees stand at 0,
    // 30, 60 and 90. At least 1 gap avoids dividing by zero for a single copy.
    const int gaps = std::max(std::abs(arc) < 360 ? count - 1 : count, 1);
    std::vector<Mat4> copies;
    for (int i = 0; i < count; ++i) {
        const Quat turn = AngleAxis(start + arc * static_cast<float>(i) / static_cast<float>(gaps), axis);
        // The turn applies to the copy as well as to its place, so each one keeps the same side
        // towards the centre.
        copies.push_back(Compose(turn * spoke, turn, Vec3(1)));
    }
    return copies;
}

std::vector<Mat4> Scatter(const Node& node) {
    node.AllowKeys({"count", "area", "scale", "seed"});
    const Vec3 area = ReadOr(node["area"], Vec3(1, 0, 1));
    const Vec2 scales = ReadOr(node["scale"], Vec2(1));
    // Everything is drawn from one seeded generator, so a model looks the same whenever it is
    // read. Changing the order or number of the draws below would rearrange existing models.
    Generator chance(ReadOr(node["seed"], 1));
    std::vector<Mat4> copies;
    for (int i = CopyCount(node); i > 0; --i) {
        // Braces guarantee that the three draws happen from left to right, which the arguments of
        // a function call would not.
        const Vec3 offset{chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f)};
        const Quat turn = AngleAxis(chance.Range(0.0f, 360.0f), WorldUp);
        copies.push_back(Compose(offset * area, turn, Vec3(chance.Range(scales.x, scales.y))));
    }
    return copies;
}

std::vector<Mat4> Places(const Node& node) {
    std::vector<Mat4> copies;
    for (const Node& item : node.Items()) {
        // A fourth number is the scale of that copy; without it the scale is 1.
        const Vec4 place = item.Items().size() == 4 ? ReadOr(item, Vec4()) : Vec4(ReadOr(item, Vec3()), 1);
        copies.push_back(Moved(place, place.w));
    }
    return copies;
}

/// Where a part has several patterns, each later one here repeats the whole of those before it.
std::vector<Mat4> ReadCopies(const Node& node) {
    using Pattern = std::pair<const char*, std::vector<Mat4> (*)(const Node&)>;
    // Patterns combine in the order of this table, whatever their order in the content.
    static constexpr Pattern Patterns[] = {
        {"ring", Ring}, {"repeat", Line}, {"grid", Grid}, {"scatter", Scatter}, {"places", Places}};

    // The part's own turn and scale come first, so they act about its own origin and not about
    // that of a pattern.
    std::vector copies{Compose(Vec3(0), ReadOr(node["turn"], NoRotation), ReadOr(node["scale"], Vec3(1)))};
    for (const auto& [key, read] : Patterns) {
        if (!node[key])
            continue;
        std::vector<Mat4> repeated;
        // The inner matrix acts first: a ring of 6 under a repeat of 3 gives 18 copies, ring after
        // ring.
        for (const Mat4& outer : read(node[key]))
            for (const Mat4& inner : copies)
                repeated.push_back(outer * inner);
        if (repeated.size() > MaxCopies)
            node.Fail(fmt::format("a part has at most {} copies, not {}", MaxCopies, repeated.size()));
        copies = std::move(repeated);
    }
    // The position is applied last of all, so it moves the whole arrangement and is neither turned
    // nor scaled by it. 'on' and 'at' add up if both are given.
    const Mat4 position = Moved(ReadOr(node["on"], Vec3(0)) + ReadOr(node["at"], Vec3(0)));
    for (Mat4& copy : copies)
        copy = position * copy;
    return copies;
}

void ReadChildren(ModelPart& group, const Node& parts) {
    for (const Node& item : parts.Items())
        group.children.push_back(std::make_shared<ModelPart>(ModelPart::Read(item)));
}

// Hands out the other model's root itself, shared between all that include it. Without a model the
// part is empty and counts no shapes.
std::shared_ptr<const ModelPart> ReadIncluded(const Node& node) {
    const Ref<Model> model = ReadOr(node, Ref<Model>());
    if (!model)
        return std::make_shared<ModelPart>();
    // The root is still absent while a model is being read, which is how an inclusion of itself
    // shows.
    if (!model->Root())
        node.Fail("a model cannot include itself");
    return model->Root();
}

/// Reads the one key that says what the part is.
void ReadBody(ModelPart& part, const Node& node) {
    int bodies = 0;
    for (const auto& [key, value] : node.Entries()) {
        if (IsAmong(key, ShapeOptionKeys) || IsAmong(key, PlacingKeys) || IsAmong(key, StyleKeys))
            continue;
        ++bodies;
        const auto shape = std::ranges::find(ShapeKeys, key, &std::pair<std::string_view, ShapeKind>::first);
        if (shape != std::end(ShapeKeys))
            part.shape = ReadShape(node, shape->second, key, value);
        else if (key == "parts")
            ReadChildren(part, value);
        else if (key == "model")
            part.children.push_back(ReadIncluded(value));
        else
            value.Fail(fmt::format("a part has no key '{}'", key));
    }
    if (bodies != 1)
        node.Fail("a part is one shape, or has 'parts' or 'model'");
    // Needs a second pass, because an option may stand before the key that tells a shape from a
    // group.
    for (const auto& [key, value] : node.Entries())
        if (!part.shape && key != "on" && IsAmong(key, ShapeOptionKeys))
            value.Fail(fmt::format("'{}' belongs to a shape, not to a group", key));
}

// Relies on the counts of the children, which are complete by now, and on the part's copies and
// mirror flag. A group of 3 shapes with 10 copies, mirrored, counts 60.
void CountShapes(ModelPart& part, const Node& node) {
    double each = part.shape ? 1 : 0;
    for (const auto& child : part.children)
        each += child->shapeCount;
    part.shapeCount = each * static_cast<double>(part.copies.size()) * (part.mirror ? 2 : 1);
    if (part.shapeCount > MaxShapes)
        node.Fail(fmt::format("a model has at most {} shapes, not {}", MaxShapes, part.shapeCount));
}

} // namespace

PartStyle PartStyle::Read(const Node& node) {
    PartStyle style;
    if (node.IsNull())
        return style;
    if (!node["color"].IsNull())
        style.color = ReadGradient(node["color"]);
    // Takes true and false as 1 and 0, besides a number. An outline of 0 is still a value, so it
    // overrides that of an outer group, whereas a missing one inherits it.
    if (const Node outline = node["outline"])
        style.outline = outline.Text() == "true" ? 1 : outline.Text() == "false" ? 0 : ReadOr(outline, 0.0f);
    style.glow = ReadOr(node["glow"], style.glow);
    style.gloss = ReadOr(node["gloss"], style.gloss);
    style.swell = ReadOr(node["swell"], style.swell);
    style.bone = ReadOr(node["bone"], style.bone);
    style.shade = ReadOr(node["shade"], style.shade);
    return style;
}

PartStyle PartStyle::Within(const PartStyle& outer) const {
    // Asks whether a value is present, not whether it is zero.
    const auto first = [](const auto& own, const auto& inherited) { return own ? own : inherited; };
    // The values are matched to the fields by position, so this order must follow the declaration.
    // Shade alone multiplies: 0.5 within a group of 0.8 gives 0.4.
    return {
        first(color, outer.color), first(glow, outer.glow), first(gloss, outer.gloss), first(outline, outer.outline),
        first(swell, outer.swell), first(bone, outer.bone), shade * outer.shade};
}

ModelPart ModelPart::Read(const Node& node) {
    ModelPart part;
    ReadBody(part, node);
    part.style = PartStyle::Read(node);
    part.copies = ReadCopies(node);
    // Naming the node in the loop keeps it alive while its items are visited.
    for (const Node colors = node["colors"]; const Node& color : colors.Items())
        part.copyColors.push_back(ReadGradient(color));
    part.standsOnPosition = static_cast<bool>(node["on"]);
    part.mirror = ReadOr(node["mirror"], false);
    // Must stay behind the lines that fill the children, copies and mirror flag.
    CountShapes(part, node);
    return part;
}

// Here the style comes from a node of its own, so placing keys such as 'at' are refused. The group
// keeps the single unmoved copy that a ModelPart starts with.
ModelPart ModelPart::ReadGroup(const Node& parts, const Node& style) {
    for (const auto& [key, value] : style.Entries())
        if (!IsAmong(key, StyleKeys))
            value.Fail(fmt::format("a style has no key '{}'", key));
    ModelPart group;
    group.style = PartStyle::Read(style);
    ReadChildren(group, parts);
    CountShapes(group, parts);
    return group;
}

} // namespace engine
