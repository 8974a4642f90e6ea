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
        .Limit(FieldLimit::InsideFolder)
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
        .Limit(FieldLimit::Positive)
        .Field("movementSpeed", &HeroData::movementSpeed)
        .Limit(FieldLimit::Positive)
        .Field("attackDamage", &HeroData::attackDamage)
        .Limit(FieldLimit::Positive)
        .Field("attackRangeRadius", &HeroData::attackRangeRadius)
        .Limit(FieldLimit::Positive)
        .Field("attackPeriod", &HeroData::attackPeriod)
        .Limit(FieldLimit::Positive)
        .Field("projectile", &HeroData::projectile);
}

bool HeroData::IsMadeWith(const MaterialBase& material) const {
    return reqBodyPart == &material || reqElementType == &material;
}
