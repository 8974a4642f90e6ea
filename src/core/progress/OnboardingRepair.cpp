/*
 * Moves an unfinished onboarding to a step the save can support. Proof of later progress is looked
 * for first: an upgraded headquarters ends the onboarding outright, and a card above level 1 marks
 * the card upgrade as done. The saved step is then passed through PlayableStep and written back
 * only if it changed.
 */
#include "core/progress/OnboardingRepair.h"

#include "core/config/HeroDatabase.h"
#include "core/progress/Core.h"
#include "core/progress/OnboardingStep.h"
#include "core/progress/PrefsManager.h"
#include "core/progress/Strings.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <functional>

using namespace engine;

namespace GameSystem {
namespace {

bool HasUpgradedHeadquarters() {
    for (const HeadQuarterType headquarters : EnumValues<HeadQuarterType>())
        for (const HQUpgradeType track : EnumValues<HQUpgradeType>())
            if (PrefsManager::GetHQUpgradeLevel(headquarters, track) > 0)
                return true;
    // The flag counts as proof even when no track has a level above 0.
    return Settings::GetFlag(Strings::Prefs::HQOnboarding);
}

template <class Test>
bool AnyCard(const HeroDatabase& heroes, Test test) {
    return std::ranges::any_of(heroes.AllHeroes(), [&](const Ref<HeroData>& hero) {
        return std::invoke(test, PrefsManager::GetHeroCardData(*hero));
    });
}

/// A step that lacks what it needs falls back on the one that gives it.
int PlayableStep(int step, const HeroDatabase& heroes) {
    // A finished card upgrade leads here from any step, however early the saved one is.
    if (step >= OnboardingStep::Headquarters || Settings::GetFlag(Strings::Prefs::UpgradeOb))
        return OnboardingStep::Headquarters;
    if (step == OnboardingStep::CardUpgrade && AnyCard(heroes, &HeroProgress::UpgradeAvailable))
        return step;
    // An invasion needs a hero to fight with, so a player who owns none is sent back to the first
    // fusion. Earlier steps are returned unchanged.
    if (step >= OnboardingStep::Invasion)
        return heroes.GetOwnedHeroes().empty() ? OnboardingStep::FirstFusion : OnboardingStep::Invasion;
    return step;
}

} // namespace

void RepairOnboarding(const HeroDatabase& heroes) {
    if (Core::IsObDone())
        return;
    if (HasUpgradedHeadquarters()) {
        Core::CompleteOb();
        return;
    }
    // Must come before PlayableStep, which reads this flag to move the player on to the
    // headquarters.
    if (AnyCard(heroes, [](const HeroProgress& card) { return card.currentLevel > 1; }))
        Settings::SetFlag(Strings::Prefs::UpgradeOb);
    if (const int step = PlayableStep(PrefsManager::GetObStep(), heroes); step != PrefsManager::GetObStep())
        PrefsManager::SetObStep(step);
}

} // namespace GameSystem
