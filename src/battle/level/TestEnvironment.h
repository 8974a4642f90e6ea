#pragma once

#include "battle/level/Environment.h"

class HeroData;

/// Puts one hero into a scene that has no battle, to try it out.
class TestEnvironment final : public Torvane::Environment {
public:
    static void Describe(engine::TypeBuilder<TestEnvironment>& type);

private:
    void OnStart() override;

    engine::Ref<HeroData> heroToSpawn;
    engine::Ref<engine::Transform> spawnPos;
};
