#pragma once

#include "core/progress/HeroProgress.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
class Text;
} // namespace engine
class HeroData;

/// The widgets that show a hero's level and cards while one more card is being won.
struct CardProgressBar {
    /// Shows the hero's record and, after `delay` seconds, fills the bar by one card. Call it before the card is
    /// granted. A hero that is not owned shows its rarity as its level.
    engine::RoutineHandle ShowGain(engine::Component& owner, const HeroData& hero, float delay) const;
    /// The two halves of `ShowGain`, for a card granted before its bar fills: shows the record as it is and returns it.
    HeroProgress Show(const HeroData& hero) const;
    engine::RoutineHandle Fill(engine::Component& owner, const HeroProgress& before, float delay) const;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> count, total, level;
};
