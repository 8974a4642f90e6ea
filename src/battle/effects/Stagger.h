#pragma once

#include "engine/base/PerRun.h"
#include "engine/base/Pooled.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

/// Moves its object by the next of `offsets` in turn, so that copies made in one place do not cover one another.
class Stagger final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Stagger>& type) { type.Field("offsets", &Stagger::offsets); }

private:
    struct Turn {
        std::size_t next = 0;
    };

    void OnCreate() override {
        if (offsets.empty())
            return;
        const engine::Vec3& offset = offsets[engine::PerRun<Turn>().next++ % offsets.size()];
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + offset);
    }

    // From the pools, as a copy is made with each damage number.
    engine::PooledVector<engine::Vec3> offsets;
};
