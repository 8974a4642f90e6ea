/*
 * Runs an opponent from its placement to its death. OnEnable puts the agent on the navigation mesh
 * and takes the player's hero as target; OnStart loads the statistics, applies the level buffs and
 * permits moving and attacking. From then on OnFrame drives a loop through Navigate: Chase while
 * the target is outside the engaging range, Engage on coming into it, and Attack while the
 * attacking flag is set. Attack starts a clip through an animator trigger, and the shots leave
 * when ShootEnemyProjectiles is called. An enemy with a pattern or a laser skips that loop and
 * leaves the fighting to its weapon.
 */
#include "battle/actors/Enemy.h"

#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/actors/StateHooks.h"
#include "battle/weapons/Laser.h"
#include "battle/weapons/Projectile.h"
#include "battle/weapons/ShootingPattern.h"
#include "core/GameEvents.h"
#include "core/progress/Core.h"
#include "engine/animation/Animator.h"
#include "engine/base/PerRun.h"
#include "engine/base/Scratch.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "lab/headquarters/HeroHqController.h"
#include "library/Kestro.h"
#include "library/Navigation.h"
#include "library/Vector.h"
#include "services/CustomEventTA.h"
#include "services/Vibrations.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

using namespace engine;
using namespace KestroLibrary;

namespace {
constexpr float MeshSearchDistance = 100;
constexpr float StoppingDistance = 0.75f;
/// Seconds after a flinch before the next.
constexpr float StunSeconds = 5;
/// A boss takes the lesser enemies this near the hero with it.
constexpr float BossSweepRadius = 24;

/// The analytics of each kind's deaths, made at the first: a crowd's enemies die by the dozen a second.
struct DeathEvents {
    std::map<std::string, CustomEventTA, std::less<>> made;
};

// Returns the event of one kind of enemy, building it on the first request. A std::map never moves
// its nodes, so the reference stays good when other kinds are added later.
const CustomEventTA& DeathEvent(const std::string& kind) {
    auto& made = PerRun<DeathEvents>().made;
    auto found = made.find(kind);
    if (found == made.end()) {
        found = made.emplace(kind, CustomEventTA("EnemyDeath")).first;
        found->second.AddParam("EnemyKilled", kind);
    }
    return found->second;
}
} // namespace

void Enemy::OnValidate() {
    // A profile's shot leaves when the attack's clip calls for it or starts a pattern, or when its state's hook fires;
    // a laser fires itself.
    const auto& profiles = enemyData->CombatProfiles();
    const Animator* animator = Get<Animator>();
    // The check covers only an enemy that has an animator on its own object, no laser, and at
    // least one profile with a projectile.
    if (!laser && animator &&
        std::ranges::any_of(profiles,
                            [](const CombatProfile& each) { return static_cast<bool>(each.PrefabProjectile()); }) &&
        !animator->Calls("ShootEnemyProjectiles") && !animator->Calls("StartShootingHelper") &&
        !animator->Hooks(TypeOf<AttackTest>()))
        throw std::invalid_argument(
            fmt::format("no state of its animator calls ShootEnemyProjectiles or "
                        "StartShootingHelper, so the shot of a combat profile of {} never leaves",
                        enemyData->Path()));
}

void Enemy::Describe(TypeBuilder<Enemy>& type) {
    type.Extends<Actor>()
        .Required("enemyData", &Enemy::enemyData)
        .Field("typeOfEnemy", &Enemy::typeOfEnemy)
        .Field("agent", &Enemy::agent)
        .Field("enemyAnimator", &Enemy::enemyAnimator)
        .Field("pattern", &Enemy::pattern)
        .Field("laser", &Enemy::laser)
        .Field("OnEnemyDeath", &Enemy::OnEnemyDeath)
        .Operation("ShootEnemyProjectiles", &Enemy::ShootEnemyProjectiles)
        .Operation("SpawnLoot", &Enemy::SpawnLoot);
}

void Enemy::OnEnable() {
    Actor::OnEnable();
    PlaceOnNavigationMesh();
    // Without a player the target stays null, and OnFrame then neither navigates nor attacks.
    if (Player::Instance) {
        targetActor = Player::Instance->ActorHero();
        moveTarget = targetActor->Position();
    }
}

void Enemy::PlaceOnNavigationMesh() {
    if (!agent)
        return;
    // When the mesh has no point within the search distance, the agent stays where it is.
    if (const std::optional<Vec3> point = NavMesh::NearestPoint(Position(), MeshSearchDistance))
        agent->Warp(*point);
}

void Enemy::OnStart() {
    Init();
    const auto* headquarters = FindFirst<HeroHqController>();
    SetLevel(SaturatingAdd(enemyData->InitialLevel(), headquarters ? headquarters->GlobalHqDifficulty() : 0));
    stateMachine = Get<Animator>();
    if (GetCharacterController())
        GetCharacterController()->SetEnabled(false);
    GameEvents::Publish(GameEvents::RegisterEnemy{this});
    // Must come before ApplyLevelBuffs, which reads back the maximum health and the attack damage
    // set here.
    TakeStatistics();
    GameEvents::Publish(GameEvents::AddHealthBar{this, enemyData});
    ApplyLevelBuffs();

    SetAnimator(enemyAnimator);
    if (agent) {
        agent->SetSpeed(enemyData->MovementSpeed());
        // Kept because Engage sets the agent's speed to 0 and Chase needs the usual value to
        // restore it.
        agentSpeed = agent->Speed();
        agent->SetStoppingDistance(StoppingDistance);
    }
    // Both flags start out false, so Engage cannot begin before the statistics and the agent are
    // set up.
    canMove = canAttack = true;
    SetFlag("Walking", true);
    StartWeapons();
}

void Enemy::TakeStatistics() {
    SetMaxHealth(enemyData->MAXHealth());
    SetCombatRangeProfiles(enemyData->CombatProfiles());
    SetAttackPeriod(enemyData->AttackPeriod());
    SetAttackDamage(enemyData->AttackDamage());
}

// Runs the common buffs first, since the health is filled to the resulting maximum and the
// collision damage builds on the resulting attack damage. With an attack damage of 20 and a
// collision base of 15, touching the hero costs it 35.
void Enemy::ApplyLevelBuffs() {
    Actor::ApplyLevelBuffs();
    SetHealth(MaxHealth());
    collisionDamage = SaturatingAdd(AttackDamage(), enemyData->CollisionBaseDamage());
}

void Enemy::StartWeapons() {
    // A pattern shoots the projectile of the first combat profile, so an enemy that carries one
    // needs at least one profile.
    if (pattern)
        pattern->Init(*this, enemyData->CombatProfiles().at(0).PrefabProjectile());
    if (laser)
        laser->Init(*this);
}

float Enemy::GetTargetDistance() const {
    // The largest float lies outside every finite range, so without a target the range checks fail
    // by themselves and need no null test.
    return targetActor ? Vector::DistanceTo(Position(), targetActor->Position()) : std::numeric_limits<float>::max();
}

Vec3 Enemy::GetDirTowardsTarget() const {
    // Needs a target. The height is dropped so that a slope or a step does not count against the
    // sight angle.
    return Vector::WithY(targetActor->Position() - Position(), 0);
}

bool Enemy::IsTargetOnSight() const {
    return AngleBetween(GetTransform().Forward(), GetDirTowardsTarget()) < enemyData->SightAngle();
}

bool Enemy::IsOnMoveTarget() const {
    return !agent || Vector::DistanceTo(Position(), agent->Destination()) <= agent->StoppingDistance();
}

// The first profile flagged as priority decides the range; if none is flagged, the one that
// reaches farthest does. Maximum ranges of 4, 12 and 8 give 12, but flagging the third makes it 8.
// A target exactly at the range is still outside.
bool Enemy::IsTargetOnPriorityRange() const {
    const std::span profiles = CombatRangeProfiles();
    if (profiles.empty())
        return false;
    auto deciding = std::ranges::find_if(profiles, &CombatProfile::PriorityProfile);
    if (deciding == profiles.end())
        deciding = std::ranges::max_element(profiles, {}, &CombatProfile::MAXRange);
    return GetTargetDistance() < deciding->MAXRange();
}

const Enemy::CombatProfile* Enemy::RandomValidCombatProfile() const {
    using Candidate = WeightedElement<const CombatProfile*>;
    const float distance = GetTargetDistance();
    Scratch<Candidate> valid;
    for (const CombatProfile& profile : CombatRangeProfiles())
        if (profile.MINRange() < distance && distance < profile.MAXRange())
            valid->push_back({&profile, profile.Weight()});
    // The heaviest first, and those of one weight in the order of the list, whose elements lie in that order.
    std::ranges::sort(*valid, [](const Candidate& a, const Candidate& b) {
        return a.weight > b.weight || (a.weight == b.weight && a.obj < b.obj);
    });
    const Candidate* drawn = Kestro::GetWeightedElement(*valid);
    return drawn ? drawn->obj : nullptr;
}

// Needs a target, because the sight test uses its position. An enemy that shifts position while
// engaged but may not attack on the move has to reach its point first.
bool Enemy::CanAttackTarget() const {
    if (AttackCd() > 0 || !IsTargetOnSight())
        return false;
    if (enemyData->MoveWhileEngage() && !enemyData->AttackWhileMoving())
        return IsOnMoveTarget();
    return enemyData->MoveWhileEngage() == enemyData->AttackWhileMoving();
}

void Enemy::OnFrame() {
    Actor::OnFrame();
    // Comes before the weapon check, so enemies with a pattern or a laser can blow up too.
    ExplodeAtLowHealth();
    if (HasWeapon()) {
        if (laser && IsAlive() && IsTargetAlive())
            StepRotateTowardsTarget(&targetActor->GetTransform());
        return;
    }

    // The wait runs only while the enemy stands at its point, so walking time does not count: with
    // an interval of 2, a walk of 3 seconds is followed by 2 seconds of standing.
    if (positionIntervalCount > 0 && IsOnMoveTarget())
        positionIntervalCount -= Time::Delta();
    if (IsAlive() && IsTargetAlive()) {
        // SetPhysicsFlag disables the agent during a push, and navigation pauses with it.
        if (agent && agent->IsEnabled())
            Navigate();
        if (attacking)
            Attack();
    }
    if (stateMachine) {
        stateMachine->SetBool("Moving", IsTargetAlive() && !IsOnMoveTarget());
        stateMachine->SetBool("Idle", !IsTargetAlive());
    }
}

// Starts the self-destruction once health is at or below the given share of the maximum: with a
// share of 0.25 and a maximum of 200, at 50 or less. Invulnerability doubles as the latch, since
// the next frame returns early on it and the trigger is not set again.
void Enemy::ExplodeAtLowHealth() {
    if (!enemyData->ExplodeAtLowHealth() || Invulnerable() ||
        static_cast<float>(Health()) > enemyData->LowHealthRange() * static_cast<float>(MaxHealth()))
        return;
    SetTrigger("SelfDestruct");
    SetInvulnerable(true);
    attacking = false;
    canMove = false;
}

// Picks where to go, passes it to the agent and then chooses between chasing and engaging. The
// caller must have checked that the target is alive and the agent enabled.
void Enemy::Navigate() {
    if (!IsOnMoveTarget()) {
        if (!attacking)
            moveTarget = targetActor->Position();
    } else if (attacking && enemyData->MoveWhileEngage()) {
        MoveToRandomPointAroundMe();
    }

    // The destination is given only to an agent that is on the mesh. One that is off it is put
    // back first and gets its destination in a later frame.
    if (agent->IsOnMesh())
        agent->SetDestination(moveTarget);
    else
        PlaceOnNavigationMesh();

    const bool inRange = IsTargetOnPriorityRange();
    SetFlag("Walking", enemyData->MoveWhileEngage() ? !IsOnMoveTarget() : !inRange);
    if (!inRange)
        Chase();
    else if (!attacking && canAttack)
        Engage();
}

// Undoes what Engage set up if the enemy was attacking, then pursues at full speed, or at none
// while canMove is false. It can still attack on the way: if the priority profile reaches 6 and
// another spans 4 to 12, a target at 8 is chased and yet suits the second.
void Enemy::Chase() {
    if (attacking) {
        SetAttacking(false);
        StopAttack();
        agent->SetTurnsItself(true);
        moveTarget = targetActor->Position();
        positionIntervalCount = 0;
    }
    agent->SetSpeed(canMove ? agentSpeed : 0);

    // A profile may reach farther than the range at which the enemy engages.
    if (const CombatProfile* profile = CanAttackTarget() ? RandomValidCombatProfile() : nullptr) {
        SetTrigger(profile->AnimationTrigger());
        SetAttackCd(enemyData->AttackPeriod());
    }
}

// Runs once per engagement, because it sets the attacking flag that Navigate tests before calling
// it.
void Enemy::Engage() {
    SetAttacking(true);
    if (enemyData->MoveWhileEngage())
        MoveToRandomPointAroundMe();
    else
        agent->SetSpeed(0);
    PrepareAttack();
    // Attack turns the enemy towards the target each frame, and the agent's own turning would
    // compete with it. Chase hands the turning back.
    agent->SetTurnsItself(false);
}

void Enemy::Attack() {
    if (CanAttackTarget()) {
        if (const CombatProfile* profile = RandomValidCombatProfile()) {
            const std::string& trigger = profile->AnimationTrigger();
            if (GameSystem::Core::HasParameter(*GetAnimator(), trigger))
                SetTrigger(trigger);
            else
                Log::Error(enemyData->Name() + " has no Animator Trigger Named: " + trigger);
            GetAnimator()->SetInt("Variation", Random::Range(0, SaturatingAdd(profile->MAXVariations(), 1)));
        }
        // The cooldown restarts even when no profile suited the distance, so the next try comes a
        // full period later.
        SetAttackCd(enemyData->AttackPeriod());
    }
    StepRotateTowardsTarget(&targetActor->GetTransform());
}

// Does nothing while the wait for the last shift still runs. If no profile suits the distance the
// wait is not restarted, so a later call may try again at once. A profile reaching 10 gives a
// point within 5.
void Enemy::MoveToRandomPointAroundMe() {
    const CombatProfile* profile = positionIntervalCount > 0 ? nullptr : RandomValidCombatProfile();
    if (!profile)
        return;
    moveTarget = Navigation::GetRandomReachablePointInRadius(Position(), profile->MAXRange() / 2);
    positionIntervalCount = enemyData->PositionShiftInterval();
}

void Enemy::SetAttacking(bool value) {
    attacking = value;
    SetFlag("Attacking", value);
}

void Enemy::PrepareAttack() {
    SetTrigger("Prepare");
}

void Enemy::StopAttack() {
    SetTrigger("StopAttack");
}

void Enemy::SetFlag(const std::string& parameter, bool value) const {
    if (GetAnimator())
        GetAnimator()->SetBool(parameter, value);
}

void Enemy::SetTrigger(const std::string& parameter) const {
    if (GetAnimator())
        GetAnimator()->SetTrigger(parameter);
}

void Enemy::ShootEnemyProjectiles(int index) {
    // The profile is drawn anew from the distance at the moment of firing. Having one also implies
    // a target, since without one the distance fits no finite range.
    const CombatProfile* profile = HasWeapon() ? nullptr : RandomValidCombatProfile();
    if (!profile || !profile->PrefabProjectile())
        return;
    if (index > std::ssize(Muzzles()))
        throw std::out_of_range("The enemy has no muzzle " + std::to_string(index));

    for (const Ref<Transform>& muzzle :
         index > 0 ? Muzzles().subspan(static_cast<std::size_t>(index - 1), 1) : Muzzles()) {
        Projectile& shot = Instantiate(*profile->PrefabProjectile(), muzzle->Position(), muzzle->Rotation());
        shot.SetOwner(this);
        shot.SetIgnoreEnemies(true);
        shot.Init(targetActor->Position());
    }
}

void Enemy::OnTriggerEnter(Collider& other) {
    const Player* player = Player::Of(other);
    if (!IsAlive() || !enemyData->DestroyOnContactWithHero() || !player)
        return;
    SetHealth(0);
    if (typeOfEnemy != EnemyType::TargetDummy)
        player->ActorHero()->ReceiveDamage(collisionDamage);
}

void Enemy::ReceiveDamage(int amount) {
    Actor::ReceiveDamage(amount);
    // The damage is already taken here; only the flinch is withheld, during the pause after the
    // last one, for dummies and bosses, and while invulnerable.
    if (!GetAnimator() || isStunned || typeOfEnemy != EnemyType::Regular || Invulnerable())
        return;
    GetAnimator()->Play("EnemyHit");
    isStunned = true;
    Timers::After(*this, StunSeconds, [this] { isStunned = false; });
}

// While physics moves the enemy, the agent is off and it cannot engage. The character controller
// stays disabled in both directions, as OnStart left it.
void Enemy::SetPhysicsFlag(bool state) {
    Actor::SetPhysicsFlag(state);
    canAttack = !state;
    if (agent)
        agent->SetEnabled(!state);
    if (GetCharacterController())
        GetCharacterController()->SetEnabled(false);
}

void Enemy::DashForward(float period) {
    if (IsAlive())
        ForcePush(GetTransform().Forward() * enemyData->DashForce(), period, false);
}

void Enemy::SpawnLoot() const {
    enemyData->LootData().Drop(Position());
}

void Enemy::DestroyActor(bool /*destroyObject*/) {
    // An enemy that is already dead drops no second loot and reports no second death.
    if (!IsAlive())
        return;
    SpawnLoot();
    GameEvents::Publish(GameEvents::EnemyDeath{this});
    OnEnemyDeath.Invoke();
    if (typeOfEnemy == EnemyType::Boss)
        KillLesserEnemies();
    Vibrations::MediumVibration();
    SetTrigger("Death");
    if (agent)
        agent->SetSpeed(0);
    DeathEvent(enemyData->Name()).Fire();
    // Comes last, so that the loot and the listeners above still deal with an enemy in place.
    Actor::DestroyActor(true);
}

// Sweeps around the hero, not around the boss. Skipping bosses also means that no death caused
// here starts another sweep.
void Enemy::KillLesserEnemies() const {
    const Vec3 center = Player::Instance->GetTransform().Position();
    for (Enemy* other : FindAll<Enemy>())
        if (other->typeOfEnemy != EnemyType::Boss && Vector::DistanceTo(center, other->Position()) < BossSweepRadius)
            other->DestroyActor(true);
}
