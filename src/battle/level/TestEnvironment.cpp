/*
 * Starts a scene with one hero from the configured data: the prefab is placed at the spawn
 * transform, then its Player is initialised, its data set and the hero itself initialised.
 */
#include "battle/level/TestEnvironment.h"

#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "core/config/HeroData.h"
#include "engine/scene/Scene.h"

using namespace engine;

void TestEnvironment::Describe(TypeBuilder<TestEnvironment>& type) {
    type.Required("heroToSpawn", &TestEnvironment::heroToSpawn).Required("spawnPos", &TestEnvironment::spawnPos);
}

void TestEnvironment::OnStart() {
    Hero& hero = Instantiate(*heroToSpawn->HeroPrefab(), spawnPos->Position(), spawnPos->Rotation());
    hero.Require<Player>().Init();
    hero.SetHeroData(*heroToSpawn);
    hero.Init();
}
