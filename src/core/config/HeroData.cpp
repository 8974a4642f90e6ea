#include "core/config/HeroData.h"

#include "battle/actors/Hero.h"
#include "battle/weapons/Projectile.h"
#include "core/config/MaterialBase.h"
#include "engine/render/Sprite.h"

using namespace engine;

void HeroData::Describe(TypeBuilder<HeroData>& type) {
    type.Field("heroPrefab", &HeroData::heroPrefab)
        .Required("prefKey", &HeroData::prefKey)
        .Field("displayName", &HeroData::displayName)
        .Field("introAnimController", &HeroData::introAnimController)
        .Required("reqBodyPart", &HeroData::reqBodyPart)
        .Required("reqElementType", &HeroData::reqElementType)
        .Field("animTrigger", &HeroData::animTrigger)
        .Field("transitionSpr", &HeroData::transitionSpr)
        .Field("heroCard", &HeroData::heroCard)
        .Field("cutoutIcon", &HeroData::cutoutIcon)
        .Field("rarity", &HeroData::rarity)
        .Field("unlockHQType", &HeroData::unlockHQType)
        .Field("isRange", &HeroData::isRange)
        .Field("health", &HeroData::health)
        .Field("movementSpeed", &HeroData::movementSpeed)
        .Field("attackDamage", &HeroData::attackDamage)
        .Field("attackRangeRadius", &HeroData::attackRangeRadius)
        .Field("attackPeriod", &HeroData::attackPeriod)
        .Field("projectile", &HeroData::projectile);
}

bool HeroData::IsMadeWith(const MaterialBase& material) const {
    return reqBodyPart == &material || reqElementType == &material;
}
