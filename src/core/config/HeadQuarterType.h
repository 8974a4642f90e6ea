#pragma once

#include "engine/reflect/Enum.h"

// The numbers and names of both are saved, so neither may change.

/// The headquarters, in the order the player moves through them.
enum class HeadQuarterType { None = 0, Tower = 1, Volcano = 2, Atlantis = 3, AirCarrier = 4, Lunar = 5 };
ENGINE_ENUM(HeadQuarterType, None, Tower, Volcano, Atlantis, AirCarrier, Lunar)

/// The upgrade tracks of a headquarters.
enum class HQUpgradeType { None = 0, Building = 1, Roof = 2, Compound = 3 };
ENGINE_ENUM(HQUpgradeType, None, Building, Roof, Compound)
