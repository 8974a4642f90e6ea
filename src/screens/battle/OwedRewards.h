#pragma once

class HeroData;

/// What a won battle gives is owed in the save from the frame that counts the win to the frame that pays it, so that
/// a game killed in between still pays it, once: the base coins of a battle, and the card in an invasion's free crate.
namespace OwedRewards {

void OweCoins(int coins);
/// In the frame of the payment, so that the two are saved together.
void ClearCoins();
void OweCrate(const HeroData& hero);
/// In the frame that opens the crate.
void ClearCrate();

/// Pays what a game that ended early left owed: the base coins with no multiplier, and the crate's card with a special
/// hero's two materials. Before anything reads the coins or the cards.
void PayAtStart();

} // namespace OwedRewards
