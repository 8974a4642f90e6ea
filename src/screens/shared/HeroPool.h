#pragma once

#include "core/config/HeroDatabase.h"

/// The heroes that rewards are drawn from, by the headquarters that the player is in. Lists keep their order.
namespace HeroPool {

const HeroDatabase& Catalogue();
/// The regular heroes that came with this very headquarters.
HeroList OfCurrentHq();
/// Those of `heroes` that came with it or with an earlier one.
HeroList Unlocked(HeroList heroes);

} // namespace HeroPool
