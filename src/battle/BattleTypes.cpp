/*
 * Names the battle's component types to the engine, in lists that roughly follow the subfolders of
 * the includes. `RegisterGameTypes` calls it along with the other folders' functions, before the
 * engine is built. A new component needs its header among the includes and its name in one of the
 * lists.
 */
#include "battle/BattleTypes.h"

#include "battle/actors/Enemy.h"
#include "battle/actors/EnemyEventFunctions.h"
#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/actors/StateHooks.h"
#include "battle/buffs/BuffManager.h"
#include "battle/control/CameraManager.h"
#include "battle/control/DynamicResolutionFPS.h"
#include "battle/control/FightFraming.h"
#include "battle/control/InputGestureEvents.h"
#include "battle/effects/ChimneySmoke.h"
#include "battle/effects/DissolveWall.h"
#include "battle/effects/HeroReactions.h"
#include "battle/effects/HitReaction.h"
#include "battle/effects/LightingChanger.h"
#include "battle/effects/LightsaberTrailController.h"
#include "battle/effects/RandomMeshSelector.h"
#include "battle/effects/Stagger.h"
#include "battle/effects/TextureUVScroller.h"
#include "battle/effects/VFXSpawner.h"
#include "battle/effects/Wiggle.h"
#include "battle/hud/DamageNumber.h"
#include "battle/hud/HealthBar.h"
#include "battle/hud/HealthBarController.h"
#include "battle/hud/NavigationHud.h"
#include "battle/hud/NavigationIndicator.h"
#include "battle/hud/TargetReticle.h"
#include "battle/level/BattleLabController.h"
#include "battle/level/BattleLabGenerator.h"
#include "battle/level/EnemyWaveController.h"
#include "battle/level/EventFunctions.h"
#include "battle/level/ObStageController.h"
#include "battle/level/Platform.h"
#include "battle/level/PlatformEncounterHandler.h"
#include "battle/level/Spawner.h"
#include "battle/level/Stage.h"
#include "battle/level/TestEnvironment.h"
#include "battle/level/Waypoint.h"
#include "battle/weapons/Laser.h"
#include "battle/weapons/Projectile.h"
#include "battle/weapons/ShootingPattern.h"
#include "battle/world/CrateSpawner.h"
#include "battle/world/HazardArea.h"
#include "battle/world/KillZone.h"
#include "battle/world/OnTriggerEvents.h"
#include "battle/world/PersistentSpawner.h"
#include "battle/world/Pickup.h"
#include "battle/world/PropEvents.h"
#include "battle/world/Trap.h"

using engine::RegisterTypes;

// `Actor` is in none of the lists: its constructor is protected, so it exists only as the base of
// another type.
void RegisterBattleTypes() {
    // Fighters and their buffs. `AttackTest`, `AttackAnimation` and `PlayerIdleAnimState` have no
    // header named after them; they are declared through the other includes.
    RegisterTypes<Hero, Player, Enemy, EnemyEventFunctions, BuffManager, AttackTest, AttackAnimation,
                  PlayerIdleAnimState>();
    // What the weapons fire, and the pattern of the shots.
    RegisterTypes<Projectile, ShootingPattern, Laser>();
    // The stage, from its generator and platforms to its waves of enemies.
    RegisterTypes<BattleLabController, BattleLabGenerator, TestEnvironment, Stage, Platform, Waypoint, Spawner,
                  EnemyWaveController, PlatformEncounterHandler, EventFunctions, ObStageController>();
    // Things that stand or lie in the world, apart from the fighters.
    RegisterTypes<Pickup, PropEvents, CrateSpawner, PersistentSpawner, HazardArea, Trap, KillZone, OnTriggerEvents>();
    // Camera, input and resolution.
    RegisterTypes<CameraManager, FightFraming, InputGestureEvents, DynamicResolutionFPS>();
    // Bars, numbers and markers of the battle display.
    RegisterTypes<HealthBar, HealthBarController, DamageNumber, TargetReticle, NavigationIndicator, NavigationHud>();
    // Visual effects and reactions. `LightsaberTrail` is another type without an include of its
    // own name.
    RegisterTypes<LightsaberTrail, LightsaberTrailController, DissolveWall, ChimneySmoke, RandomMeshSelector,
                  LightingChanger, TextureUVScroller, Wiggle, VFXSpawner, Stagger, HitReaction, HeroReactions>();
}
