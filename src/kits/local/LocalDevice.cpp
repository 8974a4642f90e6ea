/*
 * Maps each haptic pattern to one rumble of a set strength and length, given to the rumble
 * function in the options.
 */
#include "kits/local/LocalDevice.h"

namespace kits {

void LocalDevice::Play(Haptic pattern) {
    // The arguments are strength, from 0 to 1, then seconds: Rigid is 0.9 for 0.04 s.
    switch (pattern) {
    case Haptic::Selection: return options.rumble(0.15f, 0.03f);
    case Haptic::Success: return options.rumble(0.5f, 0.16f);
    case Haptic::Warning: return options.rumble(0.65f, 0.22f);
    case Haptic::Failure: return options.rumble(0.85f, 0.4f);
    case Haptic::Light: return options.rumble(0.25f, 0.04f);
    case Haptic::Medium: return options.rumble(0.55f, 0.08f);
    case Haptic::Heavy: return options.rumble(1, 0.16f);
    case Haptic::Rigid: return options.rumble(0.9f, 0.04f);
    case Haptic::Soft: return options.rumble(0.2f, 0.16f);
    }
}

} // namespace kits
