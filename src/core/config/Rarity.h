/*
 * Ranks the rarities from 1 to 4, so 0 names none.
 */
#pragma once

#include "engine/reflect/Enum.h"

enum class Rarity { Common = 1, Uncommon = 2, Rare = 3, Epic = 4 };
ENGINE_ENUM(Rarity, Common, Uncommon, Rare, Epic)
