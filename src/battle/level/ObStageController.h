#pragma once

#include "engine/scene/Component.h"

class Enemy;

/// The tutorial stage's two groups of targets: the second appears once the first is down, and when it is down too
/// the hero attacks by itself. Each target's death event calls the operation of its group.
class ObStageController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ObStageController>& type);

    void KillFirstTargets();
    void KillSecondTargets();
    void ActivateSwipeOnBoarding();

private:
    void OnStart() override;

    std::vector<engine::Ref<Enemy>> firstTargets;
    std::vector<engine::Ref<Enemy>> secondTargets;

    int firstTargetsCount = 0;
    int secondTargetsCount = 0;
};
