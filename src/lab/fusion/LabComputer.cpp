/*
 * Picks the materials for one round in the lab. ChooseOffer draws a first body part with a leaning
 * towards unseen materials, then a second one that has elements to mix with, and finally adds
 * elements for both. PartPool holds the parts still to be drawn, so the two draws cannot give the
 * same part.
 */
#include "lab/fusion/LabComputer.h"

#include "core/config/MaterialDatabase.h"
#include "core/progress/PrefsManager.h"
#include "library/Collections.h"

using namespace engine;
using namespace KestroLibrary;

namespace {

constexpr std::size_t ElementsForEachPart = 2;

bool IsNew(const MaterialBase& material) {
    return !GameSystem::PrefsManager::IsMaterialShown(material);
}

// The list is taken by value, so the caller's list keeps its items and the filtered copy is
// returned.
template <class List, class Test>
List Those(List list, Test keep) {
    std::erase_if(list, [&](const auto& material) { return !keep(*material); });
    return list;
}

/// The allowed body parts that are not in the offer yet.
class PartPool {
public:
    explicit PartPool(const MaterialDatabase& materials) : materials(materials) {
        for (const Ref<BodyPartType>& part : materials.AllowedBodyParts())
            if (std::ranges::count(parts, part) == 0)
                parts.push_back(part);
        Collections::Shuffle(parts);
    }

    BodyPartList New() const { return Those(parts, IsNew); }

    /// Those with at least `count` mixers or, failing that, with any.
    BodyPartList WithMixers(std::size_t count) const {
        const BodyPartList found = Those(
            parts, [&](const BodyPartType& part) { return materials.GetAllowedBodyPartMixers(part).size() >= count; });
        // If no part has two mixers, the search is repeated once with a count of 1. At 1 it stops
        // and may return an empty list, which Draw accepts by adding nothing.
        return found.empty() && count > 1 ? WithMixers(1) : found;
    }

    /// Moves one of the candidates, if there are any, into the offer.
    void Draw(const BodyPartList& candidates, LabOffer& offer) {
        if (candidates.empty())
            return;
        offer.bodyParts.push_back(Collections::RandomItem(candidates));
        std::erase(parts, offer.bodyParts.back());
    }

private:
    const MaterialDatabase& materials;
    BodyPartList parts;
};

/// A new body part, or else one that goes with a new element, or else any that mixes.
BodyPartList CandidatesForFirstPart(const MaterialDatabase& materials, const PartPool& pool) {
    // A new part is taken even if nothing mixes with it. The second draw makes up for that, as it
    // asks for parts with mixers.
    if (BodyPartList newParts = pool.New(); !newParts.empty())
        return newParts;
    const ElementList newElements = Those(materials.AllowedElements(), IsNew);
    const auto mixes = [&](const Ref<ElementType>& element) {
        return !materials.GetAllowedElementMixers(*element).empty();
    };
    // This way is taken only if every new element has a body part to go with it, so whichever
    // element is picked, the list returned is not empty.
    if (!newElements.empty() && std::ranges::all_of(newElements, mixes))
        return materials.GetAllowedElementMixers(*Collections::RandomItem(newElements));
    return pool.WithMixers(1);
}

void OfferElementsFor(const BodyPartType& part, const MaterialDatabase& materials, LabOffer& offer) {
    // Elements already on offer are left out, so none appears twice. If the first part brought
    // fire and ice and the second mixes with fire and rock, only rock is added and the offer holds
    // three elements.
    ElementList mixers = Those(materials.GetAllowedBodyPartMixers(part), [&](const ElementType& element) {
        return std::find(offer.elements.begin(), offer.elements.end(), &element) == offer.elements.end();
    });
    Collections::Shuffle(mixers);
    // Cutting a shuffled list gives a random choice: three mixers become two, while a single one
    // stays.
    mixers.resize(std::min(mixers.size(), ElementsForEachPart));
    offer.elements.insert(offer.elements.end(), mixers.begin(), mixers.end());
}

} // namespace

LabOffer LabComputer::ChooseOffer(const MaterialDatabase& materials) {
    LabOffer offer;
    PartPool pool(materials);
    pool.Draw(CandidatesForFirstPart(materials, pool), offer);
    pool.Draw(pool.WithMixers(2), offer);
    for (const Ref<BodyPartType>& part : offer.bodyParts)
        OfferElementsFor(*part, materials, offer);
    // Without this, the elements would stand grouped by the body part they were picked for.
    Collections::Shuffle(offer.elements);
    return offer;
}
