#pragma once

#include "engine/reflect/TypeInfo.h"

/// A range to draw a value from, both ends included. Content writes one number, [min, max], or the two fields.
struct RangedFloat {
    float minValue = 0;
    float maxValue = 0;

    void Read(const engine::Node& node, const engine::ReadContext& context);
    float Draw() const;
};

/// The bounds within which a RangedFloat may be authored.
class MinMaxRangeAttribute {
public:
    constexpr MinMaxRangeAttribute(float min, float max) : min(min), max(max) {}

    constexpr float Min() const { return min; }
    constexpr float Max() const { return max; }
    constexpr bool Holds(const RangedFloat& range) const {
        return min <= range.minValue && range.minValue <= range.maxValue && range.maxValue <= max;
    }

private:
    float min, max;
};
