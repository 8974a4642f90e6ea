#pragma once

#include "core/config/HeadQuarterType.h"
#include "core/config/Rarity.h"
#include "engine/content/Asset.h"

namespace engine {
class Sprite;
}
class BodyPartType;
class ElementType;
class Hero;
class MaterialBase;
class Projectile;

/// One hero of the catalogue: its recipe, its pictures and its numbers at level 1.
class HeroData final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<HeroData>& type);

    engine::Ref<Hero> HeroPrefab() const { return heroPrefab; }
    /// Its card record is saved under this key, so it may not change.
    const std::string& PrefKey() const { return prefKey; }
    const std::string& DisplayName() const { return displayName; }
    /// The name of its lab intro among the resources under "IntroAnimations/".
    const std::string& IntroAnimController() const { return introAnimController; }
    /// The resource path of its lab intro, which loading has found.
    std::string IntroResource() const;
    engine::Ref<BodyPartType> ReqBodyPart() const { return reqBodyPart; }
    engine::Ref<ElementType> ReqElementType() const { return reqElementType; }
    /// The material is one of its two.
    bool IsMadeWith(const MaterialBase& material) const;
    /// The animator flag that is set when a hero takes this data.
    const std::string& AnimTrigger() const { return animTrigger; }
    engine::Ref<engine::Sprite> TransitionSpr() const { return transitionSpr; }
    engine::Ref<engine::Sprite> HeroCard() const { return heroCard; }
    engine::Ref<engine::Sprite> CutoutIcon() const { return cutoutIcon; }
    Rarity GetRarity() const { return rarity; }
    /// It can be fused from this headquarters on.
    HeadQuarterType UnlockHqType() const { return unlockHQType; }
    bool IsRange() const { return isRange; }
    int Health() const { return health; }
    float MovementSpeed() const { return movementSpeed; }
    int AttackDamage() const { return attackDamage; }
    float AttackRangeRadius() const { return attackRangeRadius; }
    /// Seconds between attacks.
    float AttackPeriod() const { return attackPeriod; }
    engine::Ref<Projectile> GetProjectile() const { return projectile; }

private:
    /// The lab plays its intro on the hero, so what the intro moves must be in the hero.
    void CheckWritten(const engine::Node& fields) const override;

    engine::Ref<Hero> heroPrefab;
    std::string prefKey;
    std::string displayName;
    std::string introAnimController;
    engine::Ref<BodyPartType> reqBodyPart;
    engine::Ref<ElementType> reqElementType;
    std::string animTrigger;
    engine::Ref<engine::Sprite> transitionSpr, heroCard, cutoutIcon;
    Rarity rarity = Rarity::Common;
    HeadQuarterType unlockHQType = HeadQuarterType::None;
    bool isRange = false;
    int health = 0;
    float movementSpeed = 0;
    int attackDamage = 0;
    float attackRangeRadius = 0;
    float attackPeriod = 0;
    engine::Ref<Projectile> projectile;
};

using HeroList = std::vector<engine::Ref<HeroData>>;
