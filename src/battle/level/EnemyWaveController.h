#pragma once

#include "engine/scene/Component.h"

/// Notes a number of waves on an object. It has no behaviour: a Platform counts its own.
class EnemyWaveController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EnemyWaveController>& type) {
        type.Field("amtOfWaves", &EnemyWaveController::amtOfWaves);
    }

private:
    int amtOfWaves = 2;
};
