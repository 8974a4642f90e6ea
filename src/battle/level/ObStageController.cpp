/*
 * Counts two groups of targets down, one call for each fallen target, and takes the tutorial a
 * step further when a group's count runs out.
 */
#include "battle/level/ObStageController.h"

#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/level/BattleLabController.h"

using namespace engine;

void ObStageController::Describe(TypeBuilder<ObStageController>& type) {
    type.Field("firstTargets", &ObStageController::firstTargets)
        .Field("secondTargets", &ObStageController::secondTargets)
        .Operation("KillFirstTargets", &ObStageController::KillFirstTargets)
        .Operation("KillSecondTargets", &ObStageController::KillSecondTargets)
        .Operation("ActivateSwipeOnBoarding", &ObStageController::ActivateSwipeOnBoarding);
}

// The counts are taken once from the lists' sizes, so the operations have to be called after the
// start.
void ObStageController::OnStart() {
    firstTargetsCount = static_cast<int>(firstTargets.size());
    secondTargetsCount = static_cast<int>(secondTargets.size());
}

void ObStageController::KillFirstTargets() {
    // With three targets, the first two calls only lower the count and the third brings in the
    // second group.
    if (--firstTargetsCount <= 0)
        ActivateSwipeOnBoarding();
}

void ObStageController::ActivateSwipeOnBoarding() {
    for (const Ref<Enemy>& target : secondTargets)
        if (target)
            target->GetObject().SetActive(true);
}

void ObStageController::KillSecondTargets() {
    if (--secondTargetsCount <= 0)
        BattleLabController::Instance->GetPlayer()->SetCanAutoAttack(true);
}
