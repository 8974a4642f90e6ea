#pragma once

#include <string_view>

/// The tags by which the battle's rules tell colliders and objects apart.
namespace Tags {
constexpr std::string_view Player = "Player";
constexpr std::string_view Enemy = "Enemy";
constexpr std::string_view Prop = "Prop";
constexpr std::string_view EnemyHitbox = "EnemyHitbox";
constexpr std::string_view AttackHitbox = "AttackHitbox";
constexpr std::string_view Pickup = "Pickup";
constexpr std::string_view Laser = "Laser";
constexpr std::string_view Hazard = "Hazard";
constexpr std::string_view Respawn = "Respawn"; ///< The spawn point of a generated stage.
constexpr std::string_view Finish = "Finish";   ///< The end platform of a generated stage.
} // namespace Tags
