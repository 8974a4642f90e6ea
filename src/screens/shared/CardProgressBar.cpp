/*
 * Draws a hero's card count and animates the arrival of one more card. Show draws the record as it
 * stands and returns it, and Fill starts a routine that draws that same record with a growing
 * share of the new card. Because Fill works from the returned copy, granting the card in between
 * does not count it twice.
 */
#include "screens/shared/CardProgressBar.h"

#include "core/config/HeroData.h"
#include "core/progress/PrefsManager.h"
#include "engine/time/Blend.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace GameSystem;

namespace {

constexpr float FillSeconds = 1;

/// `gained` is the share of the new card that has arrived.
void Draw(const CardProgressBar& bar, const HeroProgress& record, float gained) {
    // With 3 of 10 cards and gained at 0.5, the slider stands at 0.35 while the count still reads
    // 3; it turns to 4 only when gained reaches 1.
    bar.slider->SetValue((static_cast<float>(record.progress) + gained) / static_cast<float>(record.CardsNeeded()));
    bar.count->SetNumber(SaturatingAdd(record.progress, FloorToInt(gained)));
    bar.total->SetNumber(record.CardsNeeded());
}

// Both structs are taken by value, since the routine runs on after its caller has returned.
Routine FillBar(CardProgressBar bar, HeroProgress record, float delay) {
    co_await Seconds(delay);
    co_await Blend(FillSeconds, [&](float t) { Draw(bar, record, glm::smoothstep(0.0f, 1.0f, t)); });
}

} // namespace

RoutineHandle CardProgressBar::ShowGain(Component& owner, const HeroData& hero, float delay) const {
    return Fill(owner, Show(hero), delay);
}

HeroProgress CardProgressBar::Show(const HeroData& hero) const {
    const HeroProgress record = PrefsManager::IsHeroOwned(hero) ? PrefsManager::GetHeroCardData(hero)
                                                                : HeroProgress{static_cast<int>(hero.GetRarity()), 0};
    Draw(*this, record, 0);
    level->SetNumber(record.currentLevel);
    return record;
}

RoutineHandle CardProgressBar::Fill(Component& owner, const HeroProgress& before, float delay) const {
    return owner.StartRoutine(FillBar(*this, before, delay));
}
