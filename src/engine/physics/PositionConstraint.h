#pragma once

#include "engine/scene/Transform.h"

#include <optional>

namespace engine {

/// Keeps its object at a fixed offset from a source, after animation and before the late calls.
class PositionConstraint final : public Component {
public:
    static void Describe(TypeBuilder<PositionConstraint>& type);

    /// Locking fixes the offset. Unless content gives one, it is how the two stood when the object was created.
    void SetLocked(bool on) { locked = on; }
    /// It follows only while it is both active and locked.
    bool IsActive() const { return active; }
    void SetActive(bool on) { active = on; }

    /// For the engine: moves the objects of all constraints.
    static void ApplyAll();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> source;
    std::optional<Vec3> offset; ///< In the world's axes.
    bool locked = false;
    bool active = false;
};

} // namespace engine
