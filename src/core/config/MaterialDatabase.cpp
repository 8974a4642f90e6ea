/*
 * Works out which materials the lab may offer, in stages that each narrow the one before. The
 * written catalogue is filtered by saved unlocks into the available lists, and those are filtered
 * by the allowed heroes' recipes into the allowed lists. The mixer queries then read the allowed
 * lists as the last refresh left them, so a new unlock shows up there only after another
 * RefreshAllowedComponents.
 */
#include "core/config/MaterialDatabase.h"

#include "core/config/CatalogueChecks.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/HeroDatabase.h"
#include "core/progress/PrefsManager.h"

#include <algorithm>

using namespace engine;
using namespace GameSystem;

namespace {

template <class Kind>
using Materials = std::vector<Ref<Kind>>;
/// One half of a hero's recipe.
template <class Kind>
using Half = Ref<Kind> (HeroData::*)() const;

template <class Kind>
bool Holds(const Materials<Kind>& list, const Ref<Kind>& material) {
    return std::ranges::find(list, material) != list.end();
}

template <class Kind>
Materials<Kind> Unlocked(Materials<Kind> catalogue) {
    // The catalogue came in by value, so erasing from it leaves the database's own list whole.
    std::erase_if(catalogue, [](const Ref<Kind>& material) { return !PrefsManager::IsMaterialUnlocked(*material); });
    return catalogue;
}

/// That half of each hero, if it is available.
template <class Kind>
Materials<Kind> UsedBy(const HeroList& heroes, Half<Kind> half, const Materials<Kind>& available) {
    Materials<Kind> used;
    // Adds one entry per hero without looking for repeats: three heroes that share an available
    // element put it in the list three times.
    for (const Ref<HeroData>& hero : heroes)
        if (const Ref<Kind> material = std::invoke(half, *hero); Holds(available, material))
            used.push_back(material);
    return used;
}

/// The allowed other halves of the heroes that are made with `material`.
template <class Kind>
Materials<Kind> Mixers(const HeroList& heroes, const MaterialBase& material, Half<Kind> otherHalf,
                       const Materials<Kind>& allowed) {
    Materials<Kind> mixers;
    for (const Ref<HeroData>& hero : heroes) {
        const Ref<Kind> other = std::invoke(otherHalf, *hero);
        // The last test drops repeats, so two heroes with the same pair of materials yield one
        // mixer. Only the other half is checked against the allowed list, not `material` itself.
        if (hero->IsMadeWith(material) && Holds(allowed, other) && !Holds(mixers, other))
            mixers.push_back(other);
    }
    return mixers;
}

} // namespace

void MaterialDatabase::Describe(TypeBuilder<MaterialDatabase>& type) {
    type.Required("obEyes", &MaterialDatabase::obEyes)
        .Required("obFireGem", &MaterialDatabase::obFireGem)
        .Field("elements", &MaterialDatabase::elements)
        .NotEmpty()
        .Field("bodyParts", &MaterialDatabase::bodyParts)
        .NotEmpty();
}

void MaterialDatabase::CheckWritten(const Node& fields) const {
    // Elements and body parts go into one list, so a key shared between the two kinds is caught as
    // well as one repeated within a kind.
    std::vector<CatalogueChecks::Listed> listed;
    CatalogueChecks::AddListed(listed, elements, fields["elements"]);
    CatalogueChecks::AddListed(listed, bodyParts, fields["bodyParts"]);
    CatalogueChecks::RequireListedWhole(listed, Path());
    CatalogueChecks::RequireOwnIdentity(
        listed, [](const Asset& entry) { return static_cast<const MaterialBase&>(entry).PrefKey(); }, "key",
        "a player's unlock is saved under it");
}

void MaterialDatabase::UpdateMaterialAvailability() {
    // The starters are unlocked before the filtering below, so that they are already in the
    // available lists of this same call.
    PrefsManager::UnlockMaterial(*obEyes);
    PrefsManager::UnlockMaterial(*obFireGem);
    availableElements = Unlocked(elements);
    availableParts = Unlocked(bodyParts);
}

void MaterialDatabase::RefreshAllowedComponents() {
    // Has to run first: UsedBy keeps only materials found in the available lists, and older lists
    // would leave out anything unlocked since.
    UpdateMaterialAvailability();
    allowedHeroes = ConfigLibrary::Instance->GetConfigByType<HeroDatabase>()->GetAllowedHeroes();
    allowedElements = UsedBy(allowedHeroes, &HeroData::ReqElementType, availableElements);
    allowedBodyParts = UsedBy(allowedHeroes, &HeroData::ReqBodyPart, availableParts);
}

ElementList MaterialDatabase::GetAllowedBodyPartMixers(const BodyPartType& typeEnum) const {
    return Mixers(allowedHeroes, typeEnum, &HeroData::ReqElementType, allowedElements);
}

BodyPartList MaterialDatabase::GetAllowedElementMixers(const ElementType& typeEnum) const {
    return Mixers(allowedHeroes, typeEnum, &HeroData::ReqBodyPart, allowedBodyParts);
}
