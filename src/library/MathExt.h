#pragma once

#include <cmath>

namespace KestroLibrary::MathExt {

/// False when either is not a number.
inline bool IsAboutEqualTo(float a, float val, float tolerance = 0.0001f) {
    return std::abs(a - val) <= tolerance;
}

/// Both ends included.
constexpr bool IsInRange(float val, float min, float max) {
    return val >= min && val <= max;
}

} // namespace KestroLibrary::MathExt
