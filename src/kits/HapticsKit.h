#pragma once

#include "engine/reflect/Enum.h"
#include "kits/Kit.h"

namespace kits {

enum class Haptic { Selection = 0, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft };
ENGINE_ENUM(Haptic, Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft)

/// The haptics library. The game goes through Vibrations, which holds the player's switch.
class HapticsKit : public Kit {
public:
    virtual void Play(Haptic pattern) = 0;
};

inline HapticsKit& Haptics() {
    return Current<HapticsKit>();
}

} // namespace kits
