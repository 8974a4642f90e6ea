#pragma once

#include "engine/math/Color.h"

#include <string>

/// Annotations that tell an inspector how to show a field.
namespace KestroLibrary {

/// A titled line above the field.
struct ColorSpacerAttribute {
    explicit ColorSpacerAttribute(std::string title = "", float r = 0.8f, float g = 0.8f, float b = 0.8f,
                                  float spaceHeight = 15, float lineHeight = 2)
        : SpaceHeight(spaceHeight), LineHeight(lineHeight), LineColor{r, g, b, 1}, Title(std::move(title)) {}

    const float SpaceHeight;
    const float LineHeight;
    const engine::Color LineColor;
    const std::string Title;
};

/// The limits of a field that holds a range.
struct MinMaxAttribute {
    MinMaxAttribute(int min, int max, bool editRange = false, bool debug = false)
        : MinLimit(static_cast<float>(min)), MaxLimit(static_cast<float>(max)), ShowEditRange(editRange),
          ShowDebugValues(debug) {}

    const float MinLimit;
    const float MaxLimit;
    const bool ShowEditRange;
    const bool ShowDebugValues;
};

} // namespace KestroLibrary
