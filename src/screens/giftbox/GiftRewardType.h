#pragma once

#include "engine/reflect/Enum.h"

/// What a crate's gift box can hold. Also known as GiftBoxController::RewardType.
enum class GiftRewardType { Hero = 0, Coins = 1, RestoreHealth = 2, CoinBoost = 3, SpeedBoost = 4, DamageBoost = 5 };
ENGINE_ENUM(GiftRewardType, Hero, Coins, RestoreHealth, CoinBoost, SpeedBoost, DamageBoost)
