#pragma once

class HeroDatabase;

namespace GameSystem {

/// Each step of the onboarding offers one way on and hides the rest, so a save whose keys disagree would strand the
/// player in an empty lab. This moves such a save to a step that can be played; it leaves a consistent one alone.
/// Besides damage, quitting between the first invasion and its crate makes one: the card to upgrade is in the crate.
void RepairOnboarding(const HeroDatabase& heroes);

} // namespace GameSystem
