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

/// The three entries that edit a vector.
class Vector3UI final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Vector3UI>& type);

    void Init(float firstX, float firstY, float firstZ);
    void OnChangedX();
    void OnChangedY();
    void OnChangedZ();

    const engine::Vec3& Value() const { return value; }

private:
    // Writes straight into the member of `value` that the calling handler passes.
    void Read(const engine::TextEntry& entry, float& coordinate);

    engine::Ref<engine::TextEntry> x, y, z;
    engine::Vec3 value{0};
    engine::BoundEvent onSomethingChanged;
};
