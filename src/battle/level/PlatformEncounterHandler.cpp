/*
 * Init has each encounter count its enemies and listen for their deaths; the last death invokes
 * the encounter's event.
 */
#include "battle/level/PlatformEncounterHandler.h"

#include "battle/actors/Enemy.h"

using namespace engine;

void PlatformEncounterHandler::Encounter::Describe(TypeBuilder<Encounter>& type) {
    type.Field("enemiesForEvent", &Encounter::enemiesForEvent).Field("eventToInvoke", &Encounter::eventToInvoke);
}

void PlatformEncounterHandler::Encounter::SetEnemies(Object& owner) {
    activeEnemies = static_cast<int>(enemiesForEvent.size());
    // The handler keeps this encounter's address, so the list of encounters must not grow or shift
    // after Init. A group without enemies gets no handler and so never invokes its event.
    for (const Ref<Enemy>& enemy : enemiesForEvent)
        enemy->OnActorDeath.Subscribe(owner, [this](Actor*) { OnEnemyDeath(); });
}

void PlatformEncounterHandler::Encounter::OnEnemyDeath() {
    if (--activeEnemies <= 0)
        eventToInvoke.Invoke();
}

void PlatformEncounterHandler::Describe(TypeBuilder<PlatformEncounterHandler>& type) {
    type.Field("encounters", &PlatformEncounterHandler::encounters);
}

void PlatformEncounterHandler::Init() {
    for (Encounter& encounter : encounters)
        encounter.SetEnemies(*this);
}
