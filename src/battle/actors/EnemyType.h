#pragma once

#include "engine/reflect/Enum.h"

/// Also known as Enemy::EnemyType.
enum class EnemyType { Regular = 0, TargetDummy = 1, Boss = 2 };
ENGINE_ENUM(EnemyType, Regular, TargetDummy, Boss)
