#include "screens/shared/HeroPool.h"

#include "core/config/ConfigLibrary.h"
#include "lab/headquarters/Headquarter.h"
#include "lab/headquarters/HeroHqController.h"

using namespace engine;

namespace HeroPool {

const HeroDatabase& Catalogue() {
    return *ConfigLibrary::Instance->GetConfigByType<HeroDatabase>();
}

HeadQuarterType CurrentHqType() {
    return HeroHqController::InScene().CurrentHQ()->HqType();
}

HeroList OfCurrentHq() {
    HeroList heroes = Catalogue().Heroes();
    std::erase_if(heroes, [type = CurrentHqType()](const Ref<HeroData>& hero) { return hero->UnlockHqType() != type; });
    return heroes;
}

HeroList Unlocked(HeroList heroes) {
    std::erase_if(heroes, [type = CurrentHqType()](const Ref<HeroData>& hero) { return hero->UnlockHqType() > type; });
    return heroes;
}

} // namespace HeroPool
