/*
 * Shows the amount of a hit in a colour chosen by who took it, and destroys its own object after
 * the timeout.
 */
#include "battle/hud/DamageNumber.h"

#include "battle/actors/Enemy.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

using namespace engine;

void DamageNumber::Describe(TypeBuilder<DamageNumber>& type) {
    type.Required("number", &DamageNumber::number)
        .Field("colorPlayer", &DamageNumber::colorPlayer)
        .Field("colorEnemy", &DamageNumber::colorEnemy)
        .Field("timeout", &DamageNumber::timeout);
}

void DamageNumber::OnStart() {
    Destroy(GetObject(), timeout);
}

void DamageNumber::SetDisplayNumber(int amount, const Actor* actor) {
    number->SetNumber(amount);
    // The cast yields null for a null actor too, so whatever is not an Enemy gets colorPlayer.
    number->SetColor(dynamic_cast<const Enemy*>(actor) ? colorEnemy : colorPlayer);
}
