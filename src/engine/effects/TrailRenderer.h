#pragma once

#include "engine/effects/Ribbon.h"

namespace engine {

/// A tail that follows its object. Width and colours run from the object to the tail's end.
class TrailRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    void Clear() { marks.clear(); }

private:
    struct Mark {
        Vec3 position{0};
        float time = 0;
    };

    void OnDisable() override { Clear(); }
    void OnLateFrame() override;
    std::vector<Joint> Joints() const override;

    float time = 0.3f; ///< Seconds for which a place stays in the tail.

    PooledVector<Mark> marks; ///< Oldest first.
};

} // namespace engine
