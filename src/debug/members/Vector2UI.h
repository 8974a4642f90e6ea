/*
 * Declares a component that holds the vector being edited and offers it through Value, for
 * listeners to fetch after onSomethingChanged, whose call here passes no arguments.
 */
#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {
class TextEntry;
}

/// The two entries that edit a vector.
class Vector2UI final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Vector2UI>& type);

    void Init(float firstX, float firstY);
    void OnChangedX();
    void OnChangedY();

    const engine::Vec2& Value() const { return value; }

private:
    // Takes the coordinate by reference, so both handlers share one path.
    void Read(const engine::TextEntry& entry, float& coordinate);

    engine::Ref<engine::TextEntry> x, y;
    engine::Vec2 value{0};
    engine::BoundEvent onSomethingChanged;
};
