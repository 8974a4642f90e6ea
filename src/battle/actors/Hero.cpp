/*
 * Carries out the hero's moves, attacks, damage, death and revival. SetHeroData must run before
 * the hero shoots, as it supplies the projectile along with the statistics. The attack methods
 * only start clips, and the End methods clear the state once a clip is over. The flags canRun,
 * canAttack and usingSpecialAttack decide which requests are accepted; death clears the first two
 * and a revive sets them again.
 */
#include "battle/actors/Hero.h"

#include "battle/actors/Enemy.h"
#include "battle/buffs/BuffManager.h"
#include "battle/hud/HealthBar.h"
#include "battle/weapons/Projectile.h"
#include "core/GameEvents.h"
#include "core/config/BuffData.h"
#include "core/config/HeroData.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "lab/cards/CardInventoryController.h"
#include "services/CustomEventTA.h"
#include "services/Vibrations.h"

using namespace engine;

namespace {
constexpr float MuscleWeight = 300;
constexpr int AttackVariations = 2;
constexpr int NoVariation = -1;
constexpr int ReviveSafeFrames = 90;

/// The level on the player's card of this hero, if there is one.
std::optional<int> CardLevel(const HeroData& hero) {
    const auto* collection = FindFirst<CardInventoryController>();
    const HeroDetails* card = collection ? collection->FindOwned(hero) : nullptr;
    return card ? std::optional(card->Progress.currentLevel) : std::nullopt;
}
} // namespace

void Hero::Describe(TypeBuilder<Hero>& type) {
    type.Extends<Actor>()
        .Field("render", &Hero::render)
        .Operation("EndBasicAttack", &Hero::EndBasicAttack)
        .Operation("EndSpecialAttack", &Hero::EndSpecialAttack)
        .Operation("ShootProjectiles", &Hero::ShootProjectiles)
        .Operation("UpdateAttackSpeedAnim", &Hero::UpdateAttackSpeedAnim)
        .Operation("LevelUp", &Hero::LevelUp);
}

void Hero::Init() {
    Actor::Init();
    GetAnimator()->SetBool("IsBattle", true);
    if (GetAnimator()->GetBool("Muscle"))
        render->SetBlendShapeWeight(0, MuscleWeight);
    GameEvents::Publish(GameEvents::AddHealthBar{this});
}

void Hero::SetHeroData(HeroData& info) {
    GetAnimator()->SetBool(info.AnimTrigger(), true);
    heroData = info;
    SetMaxHealth(info.Health());
    SetMoveSpeed(info.MovementSpeed());
    SetTargetRange(info.AttackRangeRadius());
    SetAttackPeriod(info.AttackPeriod());
    SetAttackDamage(info.AttackDamage());
    SetIsRanged(info.IsRange());

    // The statistics above must be set before the buffs are applied. Either branch leaves the hero
    // at full health, and a hero without a card fights at level 1.
    const std::optional<int> cardLevel = CardLevel(info);
    SetLevel(cardLevel.value_or(1));
    if (cardLevel)
        ApplyLevelBuffs();
    else
        ResetHealth();
}

void Hero::ApplyLevelBuffs() {
    Actor::ApplyLevelBuffs();
    ResetHealth();
    UpdateAttackSpeedAnim();
}

void Hero::UpdateAttackSpeedAnim() {
    // The clip speed is the inverse of the period: one attack every 0.5 seconds gives 2. The
    // period must not be zero.
    GetAnimator()->SetFloat("AttackSpeed", 1 / AttackPeriod());
}

void Hero::LevelUp() {
    SetLevel(SaturatingAdd(Level(), 1));
    GetBuffManager()->ApplyBuff(*LevelBuff());
}

void Hero::ResetHealth() {
    SetHealth(MaxHealth());
    if (GetHealthBar())
        GetHealthBar()->HandleHealthChange(1);
}

// Expects a step already scaled by the frame time, as Player::Move passes it, and multiplies it by
// the hero's speed. A zero step returns without clearing the running flag, which
// StopMovementAnimations does.
void Hero::MoveDirection(Vec3 move) {
    if (!canRun || !IsAlive() || IsZero(move))
        return;
    Actor::MoveDirection(move * MoveSpeed());
    movement = move;
    GetAnimator()->SetBool("Running", true);
}

void Hero::StopMovementAnimations() {
    GetAnimator()->SetBool("Running", false);
    GetAnimator()->SetFloat("Right", 0);
    GetAnimator()->SetFloat("Forward", 0);
}

// The result tells the player's combo whether the attack counts.
bool Hero::BasicAttack() {
    if (usingSpecialAttack || AttackCd() > 0 || !canAttack || !IsAlive())
        return false;
    GetAnimator()->SetTrigger("Attack");
    GetAnimator()->SetInt("Variation", Random::Range(0, AttackVariations));
    Vibrations::LightVibration();
    SetAttackCd(AttackPeriod());
    return true;
}

void Hero::EndBasicAttack() {
    GetAnimator()->SetInt("Variation", NoVariation);
}

void Hero::SwipeAttack() {
    if (!IsAlive() || !canAttack)
        return;
    StopMovementAnimations();
    // Basic attacks are refused from here until EndSpecialAttack clears the flag.
    usingSpecialAttack = true;
    GetAnimator()->SetTrigger(IsRanged() ? "SwipeRight" : "SuperAttack");
}

void Hero::EndSpecialAttack() {
    canRun = true;
    usingSpecialAttack = false;
}

void Hero::ShootProjectiles() {
    for (const Ref<Transform>& muzzle : Muzzles()) {
        Projectile& shot = Instantiate(*heroData->GetProjectile(), muzzle->Position(), muzzle->Rotation());
        shot.SetOwner(this);
        shot.Init();
    }
}

void Hero::ReceiveDamage(int amount) {
    // Returning before the base call spares a sheltered hero both the damage and the hit event.
    if (IsSheltered())
        return;
    Actor::ReceiveDamage(amount);
    if (!Invulnerable() && IsAlive())
        GameEvents::Publish(GameEvents::HeroHit{});
}

void Hero::ForcePush(Vec3 force, float period, bool lethal) {
    // A hero at no health flies on to the end of its push, and once down it lies where a revive will find it.
    if (!IsSheltered() && !HasFallen())
        Actor::ForcePush(force, period, lethal);
}

void Hero::DestroyActor(bool /*destroyObject*/) {
    // Passing false keeps the object for ReviveHero, which shows the model again.
    Actor::DestroyActor(false);
    ShowModel(false);
    canRun = canAttack = false;
    CustomEventTA("PlayerDeath").AddParam("PlayerDeath", KillerName()).Fire();
}

std::string Hero::KillerName() const {
    // The cast gives null when nothing has hit the hero or the last hit came from something other
    // than an enemy, and the name is then "Unknown".
    const auto* enemy = dynamic_cast<const Enemy*>(LastHit().Get());
    return enemy && enemy->GetEnemyData() ? enemy->GetEnemyData()->Name() : "Unknown";
}

void Hero::ReviveHero() {
    SetIsAlive(true);
    SetHealth(MaxHealth());
    canRun = canAttack = true;
    ShowModel(true);

    // Captures the usual frame count, so it has to stand before the line that replaces it.
    const auto restore = [this, usual = InvulnerableFramesDamage()] { SetInvulnerableFramesDamage(usual); };
    SetInvulnerableFramesDamage(ReviveSafeFrames);
    // If the invulnerability does not start, nothing will call restore later, so the usual count
    // is put back at once.
    if (!ActivateInvulnerableFrames(restore))
        restore();
    GameEvents::Publish(GameEvents::AddHealthBar{this});
}
