#pragma once

#include "engine/math/Math.h"

#include <string_view>

namespace engine {

/// The numbers in a path's data, a list of points or a view box, read one at a time.
class SvgNumbers {
public:
    explicit SvgNumbers(std::string_view text) : text(text) {}

    /// Passes what separates numbers; false at a letter or the end.
    bool AtNumber();
    /// The number there, or 0 where there is none.
    float Next();
    /// The command letter there, if any, after which it has passed it.
    char Letter();
    bool AtEnd() const { return at >= text.size(); }

private:
    std::string_view text;
    std::size_t at = 0;
};

/// An affine map of the drawing's plane, as SVG writes one: x' = a x + c y + e, y' = b x + d y + f.
struct SvgTransform {
    /// From the value of a `transform` attribute; throws at what it cannot read.
    static SvgTransform Parse(std::string_view text);

    Vec2 operator()(Vec2 point) const { return {a * point.x + c * point.y + e, b * point.x + d * point.y + f}; }
    /// `inner` first, then this.
    SvgTransform operator*(const SvgTransform& inner) const;
    /// The most that it stretches a length by, in any direction.
    float LargestScale() const;
    /// The least.
    float SmallestScale() const;

    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

/// A length in user units, from a number with px, pt, pc, mm, cm, in or a % of `whole`; 0 when there is none.
/// Throws at a unit that depends on the font, or one it does not know.
float SvgLength(std::string_view text, float whole);

} // namespace engine
