#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One element of a drawing, with its attributes as written and the elements inside it.
struct SvgElement {
    /// The value of the attribute, or nothing.
    std::string_view Attribute(std::string_view attribute) const;
    /// A path, line, polyline, polygon, rectangle, circle or ellipse.
    bool IsShape() const;
    /// A shape, a group or the `<svg>`: what the rasteriser draws with its transform and stroke.
    bool IsDrawn() const;
    bool IsGradient() const;
    /// What the rasteriser reads: the `<svg>`, groups, shapes and gradients.
    bool IsKnown() const;

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes; ///< In their order, entities replaced.
    std::vector<SvgElement> children;
    int line = 1; ///< Of the text, where the element begins.
};

/// A drawing read as XML: the `<svg>` element and what it holds. Comments, declarations, processing instructions,
/// character data and text are passed over, since nothing of them is drawn. Written out again, it gives the
/// rasteriser the elements that were read and nothing else, so that what was counted of it is what is drawn:
/// an element that the rasteriser does not know gives way to what it holds, a transform stays only where it is
/// drawn, a path's data is written as it was counted, and a shape that would find a gradient of one stop is
/// preceded by that stop again.
class SvgDocument {
public:
    /// Elements inside one another at most.
    static constexpr int DeepestNesting = 64;
    /// Elements in all, at most: enough for many more shapes than the rasteriser has time for, and few enough to
    /// read in a moment.
    static constexpr int MostElements = 50000;

    /// Throws, naming the line, when the text is not one well-formed `<svg>` element.
    explicit SvgDocument(std::string_view text);

    const SvgElement& Root() const { return root; }

    /// The elements as XML, with `rootExtra` written last among the root's attributes, where it wins.
    std::string Written(std::string_view rootExtra = {}) const;

private:
    SvgElement root;
};

} // namespace engine
