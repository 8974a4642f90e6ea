#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

class Enemy;

/// Invokes an event when a group of a platform's enemies has died.
class PlatformEncounterHandler final : public engine::Component {
public:
    class Encounter {
    public:
        static void Describe(engine::TypeBuilder<Encounter>& type);

        /// Starts to count the group down, for as long as `owner` lives.
        void SetEnemies(engine::Object& owner);
        void OnEnemyDeath();
        int ActiveEnemies() const { return activeEnemies; }

    private:
        std::vector<engine::Ref<Enemy>> enemiesForEvent;
        engine::BoundEvent eventToInvoke;
        int activeEnemies = 0;
    };

    static void Describe(engine::TypeBuilder<PlatformEncounterHandler>& type);

    void Init();

private:
    std::vector<Encounter> encounters;
};
