#pragma once

#include "core/progress/HeroProgress.h"
#include "engine/base/Ref.h"

class HeroData;

/// A hero with its card record. At level 0 it is a placeholder for a card that the player does not have.
struct HeroDetails {
    engine::Ref<HeroData> info;
    HeroProgress Progress;
};
