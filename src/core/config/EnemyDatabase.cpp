/*
 * Holds the catalogue of enemies and filters it by headquarters and type. The list is checked
 * against the catalogue rules when it is read, and each query then scans it afresh.
 */
#include "core/config/EnemyDatabase.h"

#include "core/config/CatalogueChecks.h"
#include "lab/headquarters/HeroHqController.h"

using namespace engine;

void EnemyDatabase::Describe(TypeBuilder<EnemyDatabase>& type) {
    type.Field("enemies", &EnemyDatabase::enemies);
}

void EnemyDatabase::CheckWritten(const Node& fields) const {
    std::vector<CatalogueChecks::Listed> listed;
    CatalogueChecks::AddListed(listed, enemies, fields["enemies"]);
    CatalogueChecks::RequireListedWhole(listed, Path());
}

EnemyList EnemyDatabase::GetEnemyList(HeadQuarterType hqType, EnemyType type) const {
    EnemyList found;
    // Both conditions must hold. The result is a new list in catalogue order, empty when nothing
    // matches, and changing it leaves the catalogue as it was.
    for (const Ref<EnemyData>& enemy : enemies)
        if (enemy->HqType() == hqType && enemy->GetEnemyType() == type)
            found.push_back(enemy);
    return found;
}

EnemyList EnemyDatabase::GetEnemyListFromCurrentHq(EnemyType type) const {
    return GetEnemyList(HeroHqController::CurrentHqType(), type);
}
