/*
 * Filters the hero catalogue by headquarters: OfCurrentHq keeps exact matches, and Unlocked also
 * keeps those of earlier ones.
 */
#include "screens/shared/HeroPool.h"

#include "core/config/ConfigLibrary.h"
#include "lab/headquarters/HeroHqController.h"

using namespace engine;

namespace HeroPool {

const HeroDatabase& Catalogue() {
    return *ConfigLibrary::Instance->GetConfigByType<HeroDatabase>();
}

HeroList OfCurrentHq() {
    // A copy, so the erasing below leaves the catalogue whole.
    HeroList heroes = Catalogue().Heroes();
    const HeadQuarterType current = HeroHqController::CurrentHqType();
    std::erase_if(heroes, [current](const Ref<HeroData>& hero) { return hero->UnlockHqType() != current; });
    return heroes;
}

HeroList Unlocked(HeroList heroes) {
    const HeadQuarterType current = HeroHqController::CurrentHqType();
    // Relies on HeadQuarterType's values standing in order of progress: in the second of three,
    // heroes of the first two stay.
    std::erase_if(heroes, [current](const Ref<HeroData>& hero) { return hero->UnlockHqType() > current; });
    return heroes;
}

} // namespace HeroPool
