/*
 * Declares the owner of the battle's health bars, which works through message handlers set up in
 * OnStart and a list that is searched by actor.
 */
#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {
class Camera;
}

class Actor;
class EnemyData;
class HealthBar;

/// Keeps one health bar, as its own child, for each actor that asks.
class HealthBarController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HealthBarController>& type);

private:
    struct Entry {
        engine::Ref<Actor> actor;
        engine::Ref<HealthBar> bar;
    };

    void OnStart() override;

    void OnAddHealthBar(Actor& actor, const EnemyData* eData);
    void OnRemoveHealthBar(const Actor& actor);
    // Gives healthBars.end() for an actor without a bar. The iterator holds only until the list
    // next changes.
    std::vector<Entry>::iterator Find(const Actor& actor);

    engine::Ref<HealthBar> healthbarprefab;
    engine::Ref<engine::Camera> battleCam;
    engine::Ref<engine::RectTransform> canvas;

    std::vector<Entry> healthBars;
};
