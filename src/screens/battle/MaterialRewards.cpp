/*
 * Picks and unlocks the lab materials of a victory, then puts their sprites on the panel. `Win`
 * gives a fixed pair, while `WinRandom` draws from what the unlocked heroes still lack. Both
 * refresh the database after unlocking, so that its availability lists include what was just won.
 */
#include "screens/battle/MaterialRewards.h"

#include "core/config/MaterialDatabase.h"
#include "core/progress/PrefsManager.h"
#include "engine/ui/Image.h"
#include "lab/fusion/HeroMaterial.h"
#include "library/Collections.h"
#include "screens/battle/BattleView.h"
#include "screens/shared/Controls.h"
#include "screens/shared/HeroPool.h"

using namespace engine;
using namespace GameSystem;
using namespace Controls;

namespace MaterialRewards {
namespace {

/// Unlocks one that an unlocked hero `needs` and that is not `available`. None when there is no such material.
template <class Kind>
Ref<Kind> UnlockRandom(Ref<Kind> (HeroData::*needs)() const, const std::vector<Ref<Kind>>& available) {
    const auto contains = [](const std::vector<Ref<Kind>>& list, const Ref<Kind>& material) {
        return std::ranges::find(list, material) != list.end();
    };
    std::vector<Ref<Kind>> locked;
    for (const Ref<HeroData>& hero : HeroPool::Unlocked(HeroPool::Catalogue().AllHeroes())) {
        const Ref<Kind> material = (*hero.*needs)();
        // A material that several heroes need enters the list once. With heroes that need A, A and
        // B, the draw is between A and B, and A gets no double chance.
        if (!material->Prefab()->IsSpecial() && !contains(available, material) && !contains(locked, material))
            locked.push_back(material);
    }
    if (locked.empty())
        return nullptr;
    const Ref<Kind> won = KestroLibrary::Collections::RandomItem(locked);
    PrefsManager::UnlockMaterial(*won);
    return won;
}

} // namespace

void Win(const BattleView& view, MaterialDatabase& materials, const BodyPartType& bodyPart,
         const ElementType& element) {
    PrefsManager::UnlockMaterial(bodyPart);
    PrefsManager::UnlockMaterial(element);
    materials.UpdateMaterialAvailability();
    view.MaterialWinImg1()->SetSprite(bodyPart.GetSprite());
    view.MaterialWinImg2()->SetSprite(element.GetSprite());
}

void WinRandom(const BattleView& view, MaterialDatabase& materials) {
    // The draws below leave out what is already available, so the lists must be current before
    // they are read.
    materials.UpdateMaterialAvailability();
    const Ref<BodyPartType> bodyPart = UnlockRandom(&HeroData::ReqBodyPart, materials.AvailableParts());
    const Ref<ElementType> element = UnlockRandom(&HeroData::ReqElementType, materials.AvailableElements());
    materials.UpdateMaterialAvailability();

    // The two draws are independent: one may find nothing while the other wins. An empty one hides
    // its image, and the holder shows if at least one material was won.
    if (bodyPart)
        view.MaterialWinImg1()->SetSprite(bodyPart->Prefab()->RewardSpr());
    else
        Hide(view.MaterialWinImg1());
    if (element)
        view.MaterialWinImg2()->SetSprite(element->GetSprite());
    else
        Hide(view.MaterialWinImg2());
    Show(view.RewardsHolder(), bodyPart || element);
}

} // namespace MaterialRewards
