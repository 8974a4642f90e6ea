#include "engine/render/SvgSweep.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace engine {

namespace {

/// Counts the edges that cross each row, as the sides of shapes are added.
class RowCounts {
public:
    explicit RowCounts(Vec4 viewBox)
        : top(viewBox[1]), rowsPerUnit(SvgSweep::Rows / viewBox[3]), changes(SvgSweep::Rows + 1) {}

    /// Gives the rows that it crosses.
    double Add(float from, float to) {
        const int first = RowOf(std::min(from, to)), last = RowOf(std::max(from, to));
        ++changes[first];
        --changes[last + 1];
        return last - first + 1;
    }

    double Cost() const {
        double cost = 0, crossing = 0;
        for (int row = 0; row < SvgSweep::Rows; ++row) {
            crossing += changes[row];
            cost += crossing * crossing;
        }
        return cost;
    }

private:
    int RowOf(float y) const {
        const float row = std::floor((y - top) * rowsPerUnit);
        return std::isfinite(row) ? static_cast<int>(std::clamp(row, 0.0f, SvgSweep::Rows - 1.0f)) : 0;
    }

    float top;
    float rowsPerUnit;
    std::vector<double> changes;
};

/// The numbers in a path's data or a list of points, read one at a time.
class Numbers {
public:
    explicit Numbers(std::string_view text) : text(text) {}

    /// Passes what separates numbers; false at a letter or the end.
    bool AtNumber() {
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ','))
            ++at;
        return at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '-' ||
                                    text[at] == '+' || text[at] == '.');
    }

    float Next() {
        float number = 0;
        if (text[at] == '+')
            ++at;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        at = error == std::errc() ? end - text.data() : at + 1;
        return number;
    }

    /// The command letter there, if any, after which `at` has passed it.
    char Letter() {
        while (at < text.size() && !std::isalpha(static_cast<unsigned char>(text[at])) && !AtNumber())
            ++at;
        return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) ? text[at++] : '\0';
    }

    bool AtEnd() const { return at >= text.size(); }

private:
    std::string_view text;
    std::size_t at = 0;
};

/// How many numbers a path command takes each time.
int ArgumentsOf(char command) {
    switch (std::tolower(command)) {
    case 'm':
    case 'l':
    case 't': return 2;
    case 'h':
    case 'v': return 1;
    case 'c': return 6;
    case 's':
    case 'q': return 4;
    case 'a': return 7;
    default: return 0;
    }
}

/// Adds the sides of a path, and gives the rows they cross.
double AddPath(std::string_view data, RowCounts& rows, double& segments) {
    Numbers numbers(data);
    double crossed = 0;
    float x = 0, y = 0, startY = 0;
    for (char command = numbers.Letter(); command != '\0' || !numbers.AtEnd(); command = numbers.Letter()) {
        const int count = ArgumentsOf(command);
        const bool relative = std::islower(static_cast<unsigned char>(command));
        if (std::tolower(command) == 'z') {
            crossed += rows.Add(y, startY);
            ++segments;
            y = startY;
        }
        if (count == 0) {
            if (numbers.AtNumber()) // Without a command, which the rasteriser skips too.
                numbers.Next();
            continue;
        }
        // A command's numbers may repeat it; after a move, they draw lines.
        for (bool first = true; numbers.AtNumber(); first = false) {
            std::array<float, 7> values{};
            for (int i = 0; i < count && numbers.AtNumber(); ++i)
                values[i] = numbers.Next();
            float low = y, high = y;
            const auto reach = [&](float pointY) {
                low = std::min(low, pointY);
                high = std::max(high, pointY);
            };
            const float base = relative ? y : 0;
            switch (std::tolower(command)) {
            case 'h': x = relative ? x + values[0] : values[0]; break;
            case 'v': y = base + values[0]; break;
            case 'a':
                reach(base + values[6] - std::abs(values[1]));
                reach(base + values[6] + std::abs(values[1]));
                x = relative ? x + values[5] : values[5];
                y = base + values[6];
                break;
            default:
                for (int i = 1; i < count; i += 2)
                    reach(base + values[i]);
                x = relative ? x + values[count - 2] : values[count - 2];
                y = base + values[count - 1];
            }
            if (std::tolower(command) == 'm' && first) {
                startY = y;
                continue;
            }
            reach(y);
            crossed += rows.Add(low, high);
            ++segments;
        }
    }
    return crossed;
}

/// The value of an attribute of the tag, or nothing.
std::string_view AttributeOf(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        const std::size_t equals = tag.find_first_not_of(" \t\r\n", at + name.size());
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || equals == tag.npos || tag[equals] != '=')
            continue;
        const std::size_t open = tag.find_first_of("\"'", equals);
        const std::size_t close = open == tag.npos ? tag.npos : tag.find(tag[open], open + 1);
        if (close != tag.npos)
            return tag.substr(open + 1, close - open - 1);
    }
    return {};
}

float NumberOf(std::string_view tag, std::string_view name) {
    Numbers numbers(AttributeOf(tag, name));
    return numbers.AtNumber() ? numbers.Next() : 0;
}

} // namespace

SvgSweep::SvgSweep(std::string_view svg, Vec4 viewBox) {
    RowCounts rows(viewBox);
    double busiest = 0;
    int line = 1;
    std::size_t counted = 0;
    for (std::size_t at = svg.find('<'); at != svg.npos; at = svg.find('<', at + 1)) {
        const std::size_t end = std::min(svg.find('>', at), svg.size());
        const std::string_view tag = svg.substr(at, end - at);
        const std::string_view name = tag.substr(1, tag.find_first_of(" \t\r\n/", 1) - 1);
        double crossed = 0;
        if (name == "path") {
            crossed = AddPath(AttributeOf(tag, "d"), rows, segments);
        } else if (name == "polygon" || name == "polyline") {
            const std::string points = "M" + std::string(AttributeOf(tag, "points"));
            crossed = AddPath(points, rows, segments);
        } else if (name == "line") {
            crossed = rows.Add(NumberOf(tag, "y1"), NumberOf(tag, "y2"));
            ++segments;
        } else if (name == "rect" || name == "circle" || name == "ellipse") {
            // Two sides cross each row of it.
            const bool isRect = name == "rect";
            const float top =
                isRect ? NumberOf(tag, "y") : NumberOf(tag, "cy") - NumberOf(tag, name == "circle" ? "r" : "ry");
            const float bottom = isRect ? top + NumberOf(tag, "height") : 2 * NumberOf(tag, "cy") - top;
            crossed = 2 * rows.Add(top, bottom);
            rows.Add(top, bottom);
            segments += 4;
        }
        shapes += crossed > 0;
        if (crossed > busiest) {
            busiest = crossed;
            line += static_cast<int>(std::count(svg.begin() + counted, svg.begin() + at, '\n'));
            counted = at;
            busiestLine = line;
        }
    }
    cost = rows.Cost();
}

} // namespace engine
