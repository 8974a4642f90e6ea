/*
 * Creates and destroys health bars in answer to AddHealthBar and RemoveHealthBar messages. The
 * healthBars list pairs an actor with its bar, and both handlers search it first, so a second
 * request for the same actor or the removal of an unlisted one changes nothing.
 */
#include "battle/hud/HealthBarController.h"

#include "battle/actors/Actor.h"
#include "battle/hud/HealthBar.h"
#include "core/GameEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <algorithm>

using namespace engine;

void HealthBarController::Describe(TypeBuilder<HealthBarController>& type) {
    type.Required("healthbarprefab", &HealthBarController::healthbarprefab)
        .Required("battleCam", &HealthBarController::battleCam)
        .Required("canvas", &HealthBarController::canvas);
}

void HealthBarController::OnStart() {
    using namespace GameEvents;
    Receive<AddHealthBar>().Subscribe(
        *this, [this](const AddHealthBar& message) { OnAddHealthBar(*message.actor, message.eData.Get()); });
    Receive<RemoveHealthBar>().Subscribe(*this,
                                         [this](const RemoveHealthBar& message) { OnRemoveHealthBar(*message.actor); });
}

void HealthBarController::OnAddHealthBar(Actor& actor, const EnemyData* eData) {
    if (Find(actor) != healthBars.end())
        return;
    HealthBar& bar = Instantiate(*healthbarprefab, &GetTransform());
    healthBars.push_back({actor, bar});
    // The camera and canvas go in before SetOwner, because that places the bar at once and reads
    // both.
    bar.SetCam(battleCam);
    bar.SetCanvas(canvas);
    bar.SetOwner(actor, eData);
}

void HealthBarController::OnRemoveHealthBar(const Actor& actor) {
    const auto entry = Find(actor);
    if (entry == healthBars.end())
        return;
    // The bar is reached through the entry, so it is destroyed before erase invalidates the
    // iterator.
    Destroy(entry->bar->GetObject());
    healthBars.erase(entry);
}

std::vector<HealthBarController::Entry>::iterator HealthBarController::Find(const Actor& actor) {
    return std::ranges::find_if(healthBars, [&](const Entry& entry) { return entry.actor == &actor; });
}
