#include "engine/render/SvgSweep.h"

#include "engine/render/SvgDocument.h"
#include "engine/render/SvgPath.h"
#include "engine/render/SvgValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

/// A dash of a stroke is drawn as a shape of its own: two sides and two ends.
constexpr double EdgesPerDash = 4;
/// Where a shape may reach, in user units where it is drawn, and the widest stroke and longest dash: ten times the
/// largest view box. The game's sprites stay within a few thousand.
constexpr float FarthestReach = 1e6f;

/// Throws unless `value` lies within FarthestReach, naming it as `what`.
void CheckWithinReach(float value, std::string_view what) {
    if (!(std::abs(value) <= FarthestReach))
        throw std::invalid_argument(fmt::format("{} is {}, beyond ±{:.0f}", what, value, FarthestReach));
}

/// Counts the edges that cross each row, as the sides of shapes are added.
class RowCounts {
public:
    explicit RowCounts(Vec4 viewBox)
        : top(viewBox[1]), rowsPerUnit(SvgSweep::Rows / viewBox[3]), changes(SvgSweep::Rows + 1) {}

    /// Gives the rows that it crosses. An edge of no known place is taken to cross them all.
    double Add(float from, float to) {
        const bool known = !std::isnan(from) && !std::isnan(to);
        const int first = known ? RowOf(std::min(from, to)) : 0, last = known ? RowOf(std::max(from, to)) : Rows - 1;
        ++changes[first];
        --changes[last + 1];
        return last - first + 1;
    }

    double Cost() const {
        double cost = 0, crossing = 0;
        for (int row = 0; row < Rows; ++row) {
            crossing += changes[row];
            cost += crossing * crossing;
        }
        return cost;
    }

private:
    static constexpr int Rows = SvgSweep::Rows;

    int RowOf(float y) const {
        const float row = std::floor((y - top) * rowsPerUnit);
        return std::isnan(row) ? 0 : static_cast<int>(std::clamp(row, 0.0f, Rows - 1.0f));
    }

    float top;
    float rowsPerUnit;
    std::vector<double> changes;
};

/// How the shapes inside an element are drawn, as far as their cost goes.
struct Drawn {
    SvgTransform transform;
    bool stroked = false; ///< The rasteriser strokes nothing unless told to.
    float strokeWidth = 1;
    float dashPeriod = 0; ///< The sum of the lengths of the dashes and gaps; 0 for a solid line.
    float dashesPerPeriod = 0;
};

/// Sets the dashes from a `stroke-dasharray`. Where the rasteriser may not read them, they are taken only if they cut
/// the line into shorter dashes.
void SetDashes(Drawn& drawn, std::string_view lengths, float whole, bool isDrawn) {
    float period = 0, count = 0;
    if (lengths != "none") {
        constexpr std::string_view Separators = " ,\t\r\n";
        for (std::size_t at = lengths.find_first_not_of(Separators); at != lengths.npos;
             at = lengths.find_first_not_of(Separators, at)) {
            const std::size_t end = std::min(lengths.find_first_of(Separators, at), lengths.size());
            const float length = SvgLength(lengths.substr(at, end - at), whole);
            if (length < 0)
                throw std::invalid_argument(
                    fmt::format("a dash or gap is {} long, and none is shorter than 0", length));
            CheckWithinReach(length, "a dash or gap");
            period += length;
            // The rasteriser reads no further, and would draw a shorter pattern than the one counted.
            if (++count > SvgSweep::MostDashes)
                throw std::invalid_argument(
                    fmt::format("a dash pattern has more than {} lengths", SvgSweep::MostDashes));
            at = end;
        }
    }
    // A list of odd length is given twice, so there is a dash for each two numbers.
    if (isDrawn || (period > 0 && (drawn.dashPeriod == 0 || period < drawn.dashPeriod))) {
        drawn.dashPeriod = period;
        drawn.dashesPerPeriod = count / 2;
    }
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The last that the element gives of a property, in an attribute or in its style.
std::optional<std::string_view> PropertyOf(const SvgElement& element, std::string_view property) {
    std::optional<std::string_view> found;
    for (const auto& [attribute, value] : element.attributes) {
        if (attribute == property)
            found = Trimmed(value);
        if (attribute != "style")
            continue;
        for (std::string_view rest = value; !rest.empty();) {
            const std::string_view declaration = rest.substr(0, rest.find(';'));
            rest.remove_prefix(std::min(rest.size(), declaration.size() + 1));
            const std::size_t colon = declaration.find(':');
            const std::string_view name = Trimmed(declaration.substr(0, colon));
            if (name == "transform")
                throw std::invalid_argument("a transform belongs in its attribute, not in a style");
            if (name == property && colon != declaration.npos)
                found = Trimmed(declaration.substr(colon + 1));
        }
    }
    return found;
}

/// Adds up the edges of the shapes, as the rasteriser will meet them.
class Tally {
public:
    Tally(Vec4 viewBox, SvgSweep& sweep) : rows(viewBox), whole(std::max(viewBox[2], viewBox[3])), sweep(sweep) {}

    void Walk(const SvgElement& element, Drawn drawn, bool isRoot) {
        if (element.IsGradient()) {
            EndGradient();
            gradientLine = element.line;
        }
        try {
            if (element.name == "svg" && !isRoot)
                throw std::invalid_argument("a drawing has one <svg> element, and here is another");
            // The <svg>, groups and shapes pass on their stroke to what they hold. The rasteriser takes none from
            // elements that it does not draw, but one there is counted where it adds work.
            const bool isDrawn = element.IsDrawn();
            if (const auto stroke = PropertyOf(element, "stroke"))
                drawn.stroked = isDrawn ? *stroke != "none" : drawn.stroked || *stroke != "none";
            if (const auto width = PropertyOf(element, "stroke-width")) {
                const float given = std::abs(SvgLength(*width, whole));
                CheckWithinReach(given, "a stroke's width");
                drawn.strokeWidth = isDrawn ? given : std::max(drawn.strokeWidth, given);
            }
            if (const auto dashes = PropertyOf(element, "stroke-dasharray"))
                SetDashes(drawn, *dashes, whole, isDrawn);
            if (const std::string_view transform = element.Attribute("transform"); isDrawn && !transform.empty())
                drawn.transform = drawn.transform * SvgTransform::Parse(transform);
            if (element.IsShape()) {
                // The rasteriser gives a shape a copy of the stops that its gradient has when the shape is read.
                if (gradientLine > 0 && stops < SvgSweep::FewestStops)
                    throw std::invalid_argument(fmt::format(
                        "a gradient needs at least {} stops before a shape is drawn, and the one of line {} has {}",
                        SvgSweep::FewestStops, gradientLine, stops));
                Shape(element, drawn);
            }
            // The rasteriser gives a stop to the gradient begun last, wherever the stop is written.
            if (element.name == "stop" && ++stops > SvgSweep::MostStops)
                throw std::invalid_argument(fmt::format("a gradient has more than {} stops", SvgSweep::MostStops));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("{}, on line {} of the drawing", error.what(), element.line));
        }
        for (const SvgElement& child : element.children)
            Walk(child, drawn, false);
    }

    double Cost() const { return rows.Cost(); }

    /// Throws when the gradient begun last has too few stops to blend, which the rasteriser would read past.
    void EndGradient() {
        if (gradientLine > 0 && stops < SvgSweep::FewestStops)
            throw std::invalid_argument(fmt::format("a gradient needs at least {} stops and has {}, on line {} of the "
                                                    "drawing",
                                                    SvgSweep::FewestStops, stops, gradientLine));
        stops = 0;
    }

private:
    void Shape(const SvgElement& element, const Drawn& how) {
        drawn = how;
        crossed = 0;
        const auto length = [&](std::string_view attribute) { return SvgLength(element.Attribute(attribute), whole); };
        const std::string_view name = element.name;
        if (name == "path") {
            Path(element.Attribute("d"));
        } else if (name == "polygon" || name == "polyline") {
            Path(fmt::format("M{}{}", element.Attribute("points"), name == "polygon" ? "Z" : ""));
        } else if (name == "line") {
            Piece({Vec2(length("x1"), length("y1")), Vec2(length("x2"), length("y2"))});
        } else if (name == "rect") {
            const Vec2 low(length("x"), length("y")), high = low + Vec2(length("width"), length("height"));
            Piece({low, Vec2(high.x, low.y)});
            Piece({Vec2(high.x, low.y), high});
            Piece({high, Vec2(low.x, high.y)});
            Piece({Vec2(low.x, high.y), low});
        } else {
            const Vec2 centre(length("cx"), length("cy"));
            const Vec2 radius = name == "circle" ? Vec2(length("r")) : Vec2(length("rx"), length("ry"));
            // Each quarter lies within the corner of the box that its ends span.
            for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)})
                Piece({centre + Vec2(corner.x * radius.x, 0), centre + corner * radius,
                       centre + Vec2(0, corner.y * radius.y)});
        }
        sweep.shapes += crossed > 0 ? (drawn.stroked ? 2 : 1) : 0;
        if (crossed > busiest) {
            busiest = crossed;
            sweep.busiestLine = element.line;
        }
    }

    /// One edge, of a line, a curve with its control points, or an arc's box. A stroke adds its two sides, as wide
    /// apart as it is drawn.
    void Piece(std::initializer_list<Vec2> points) {
        float low = INFINITY, high = -INFINITY, length = 0;
        Vec2 last = drawn.transform(*points.begin());
        for (const Vec2& point : points) {
            const Vec2 at = drawn.transform(point);
            CheckWithinReach(at.x, "where a shape reaches across");
            CheckWithinReach(at.y, "where a shape reaches down");
            low = std::isnan(at.y) ? at.y : std::min(low, at.y);
            high = std::isnan(at.y) ? at.y : std::max(high, at.y);
            length += glm::distance(last, at);
            last = at;
        }
        crossed += rows.Add(low, high);
        ++sweep.segments;
        if (drawn.stroked) {
            const float half = drawn.strokeWidth / 2 * drawn.transform.LargestScale();
            crossed += 2 * rows.Add(low - half, high + half);
            rows.Add(low - half, high + half);
            sweep.segments += 2;
            if (drawn.dashPeriod > 0) {
                // The control points' path is no shorter than the curve, and a transform shortens a dash by at most
                // its smallest scale.
                const double dashes =
                    length / (drawn.dashPeriod * drawn.transform.SmallestScale()) * drawn.dashesPerPeriod;
                sweep.segments += std::isnan(dashes) ? INFINITY : dashes * EdgesPerDash;
            }
        }
    }

    void Arc(Vec2 from, const std::array<float, 7>& values, Vec2 to) {
        const float rx = std::abs(values[0]), ry = std::abs(values[1]);
        if (rx == 0 || ry == 0) {
            Piece({from, to});
            return;
        }
        // Radii too small to join the ends grow until they do; the arc stays within twice the radius of its ends.
        const float turn = glm::radians(values[2]);
        const Vec2 half = (from - to) / 2.0f;
        const Vec2 turned(std::cos(turn) * half.x + std::sin(turn) * half.y,
                          -std::sin(turn) * half.x + std::cos(turn) * half.y);
        const float growth =
            std::sqrt(std::max(1.0f, turned.x * turned.x / (rx * rx) + turned.y * turned.y / (ry * ry)));
        const float reach = 2 * growth * std::max(rx, ry);
        const Vec2 low = glm::min(from, to) - reach, high = glm::max(from, to) + reach;
        Piece({low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)});
    }

    void Path(std::string_view data) {
        Vec2 point(0), start(0), control(0);
        char curve = '\0'; // What the last command was, where the next may mirror its control point.
        for (const SvgPath::Command& command : SvgPath(data).commands) {
            const char kind = static_cast<char>(std::tolower(command.letter));
            const auto& v = command.numbers;
            if (kind == 'z') {
                Piece({point, start});
                point = start;
                curve = '\0';
                continue;
            }
            const bool relative = std::islower(static_cast<unsigned char>(command.letter));
            const Vec2 base = relative ? point : Vec2(0);
            const auto at = [&](int i) { return base + Vec2(v[i], v[i + 1]); };
            const Vec2 mirrored = 2.0f * point - control;
            Vec2 to = point;
            switch (kind) {
            case 'h': to.x = base.x + v[0]; break;
            case 'v': to.y = base.y + v[0]; break;
            case 'a': to = at(5); break;
            case 'c':
            case 'q':
            case 's': to = at(SvgPath::ArgumentsOf(kind) - 2); break;
            default: to = at(0);
            }
            switch (kind) {
            case 'm': start = to; break;
            case 'a': Arc(point, v, to); break;
            case 'c':
                Piece({point, at(0), at(2), to});
                control = at(2);
                break;
            case 's':
                Piece({point, curve == 'c' ? mirrored : point, at(0), to});
                control = at(0);
                break;
            case 'q':
                Piece({point, at(0), to});
                control = at(0);
                break;
            case 't':
                control = curve == 'q' ? mirrored : point;
                Piece({point, control, to});
                break;
            default: Piece({point, to});
            }
            curve = kind == 'c' || kind == 's' ? 'c' : kind == 'q' || kind == 't' ? 'q' : '\0';
            point = to;
        }
    }

    RowCounts rows;
    float whole; ///< What a length in % is a share of.
    SvgSweep& sweep;
    Drawn drawn;
    int stops = 0;        ///< Of the gradient begun last.
    int gradientLine = 0; ///< Where the gradient begun last begins; 0 before the first.
    double crossed = 0;   ///< Rows, summed over the edges of the shape being counted.
    double busiest = 0;
};

} // namespace

SvgSweep::SvgSweep(const SvgElement& root, Vec4 viewBox) {
    Tally tally(viewBox, *this);
    tally.Walk(root, {}, true);
    tally.EndGradient();
    cost = tally.Cost();
}

} // namespace engine
