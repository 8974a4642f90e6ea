#pragma once

#include "core/config/HeroDatabase.h"

#include <functional>

/// What a won battle gives is owed in the save from the frame that counts the win to the frame that pays it, so that
/// a game killed in between still pays it, once: the base coins of a battle, and the card in an invasion's free crate.
namespace OwedRewards {

void OweCoins(int coins);
/// In the frame of the payment, so that the two are saved together.
void ClearCoins();
void OweCrate(const HeroData& hero);

/// Opens a crate: one card of `hero` and, for a special hero, its two materials, saved in one frame with the crate
/// no longer owed. The crate screen opens its crates so, and a start opens an owed crate so.
void OpenCrate(const HeroData& hero, bool special);

/// Pays what a game that ended early left owed: the base coins with no multiplier into the balance, and the crate.
/// Before anything reads the coins or the cards. A crate whose key names no hero holds one of `crateHeroes`.
void PayAtStart(const std::function<HeroList()>& crateHeroes);

} // namespace OwedRewards
