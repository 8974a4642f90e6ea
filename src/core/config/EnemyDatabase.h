#pragma once

#include "core/config/EnemyData.h"

using EnemyList = std::vector<engine::Ref<EnemyData>>;

/// Every kind of enemy. Answers are in catalogue order.
class EnemyDatabase final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<EnemyDatabase>& type);

    const EnemyList& Enemies() const { return enemies; }
    EnemyList GetEnemyList(HeadQuarterType hqType, EnemyType type) const;
    /// Needs an active HeroHqController.
    EnemyList GetEnemyListFromCurrentHq(EnemyType type) const;

private:
    /// Each enemy is listed once, and none of a set it lists from is left out.
    void CheckWritten(const engine::Node& fields) const override;

    EnemyList enemies;
};
