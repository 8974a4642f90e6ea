#pragma once

#include "core/config/HeroData.h"
#include "core/config/MaterialBase.h"

/// Every material, and which of them the lab may offer. The derived lists hold the result of the last refresh.
class MaterialDatabase final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<MaterialDatabase>& type);

    const ElementList& Elements() const { return elements; }
    const BodyPartList& BodyParts() const { return bodyParts; }

    /// The unlocked materials, in catalogue order.
    const ElementList& AvailableElements() const { return availableElements; }
    const BodyPartList& AvailableParts() const { return availableParts; }
    /// The heroes of the current headquarters and the earlier ones.
    const HeroList& AllowedHeroes() const { return allowedHeroes; }
    /// The unlocked materials of the allowed heroes: one entry for each hero, so with repeats.
    const ElementList& AllowedElements() const { return allowedElements; }
    const BodyPartList& AllowedBodyParts() const { return allowedBodyParts; }

    /// Unlocks the two starter materials and rebuilds the available lists.
    void UpdateMaterialAvailability();
    /// Rebuilds all derived lists.
    void RefreshAllowedComponents();

    /// The allowed materials that make an allowed hero with this one, without repeats.
    ElementList GetAllowedBodyPartMixers(const BodyPartType& typeEnum) const;
    BodyPartList GetAllowedElementMixers(const ElementType& typeEnum) const;

private:
    /// Each material is listed once, and has a key of its own.
    void CheckWritten(const engine::Node& fields) const override;

    engine::Ref<BodyPartType> obEyes;
    engine::Ref<ElementType> obFireGem;
    ElementList elements;
    BodyPartList bodyParts;

    ElementList availableElements;
    BodyPartList availableParts;
    BodyPartList allowedBodyParts;
    ElementList allowedElements;
    HeroList allowedHeroes;
};
