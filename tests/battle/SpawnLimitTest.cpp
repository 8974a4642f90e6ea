/*
 * Loads three templates, each giving one amount of 99999, and expects every load to throw a
 * ContentError that says "can be at most"; a failing case prints its YAML.
 */
#include "support/GameTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SpawnLimitTest = GameTest;

TEST_F(SpawnLimitTest, ACountThatWouldFreezeTheGameIsRefusedAtLoad) {
    for (const char* yaml : {
             "components: {Spawner: {forcedEnemySpawn: [{amount: 99999, enemy: catalogue/enemies/tower_brawler}]}}",
             "components: {ShootingPattern: {numberOfProjectiles: 99999}}",
             "components: {PropEvents: {lootData: {maxAmt: 99999}}}",
         })
        EXPECT_THAT([&] { Template(yaml); }, ThrowsMessage<ContentError>(HasSubstr("can be at most"))) << yaml;
}
