#include "core/config/EnemyDatabase.h"

#include "lab/headquarters/HeroHqController.h"

using namespace engine;

void EnemyDatabase::Describe(TypeBuilder<EnemyDatabase>& type) {
    type.Field("enemies", &EnemyDatabase::enemies);
}

EnemyList EnemyDatabase::GetEnemyList(HeadQuarterType hqType, EnemyType type) const {
    EnemyList found;
    for (const Ref<EnemyData>& enemy : enemies)
        if (enemy->HqType() == hqType && enemy->GetEnemyType() == type)
            found.push_back(enemy);
    return found;
}

EnemyList EnemyDatabase::GetEnemyListFromCurrentHq(EnemyType type) const {
    return GetEnemyList(HeroHqController::CurrentHqType(), type);
}
