#pragma once

#include "core/config/HeroData.h"

/// Every hero, and which of them the player owns or may fuse. All answers are in catalogue order.
class HeroDatabase final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<HeroDatabase>& type);

    const HeroList& Heroes() const { return heroes; }
    /// The rewards of invasions, offers and gifts.
    const HeroList& SpecialHeroes() const { return specialHeroes; }
    /// The regular heroes, then the special ones.
    HeroList AllHeroes() const;

    /// Regular heroes only.
    HeroList GetOwnedHeroes() const;
    HeroList GetOwnedSpecialHeroes() const;
    HeroList GetMissingSpecialHeroes() const;
    /// Those of AllHeroes that belong to the current headquarters or an earlier one.
    HeroList GetAllowedHeroes() const;

    /// For authors: puts the heroes that meet any of the three search fields into Results.
    void SearchHeroes();
    const HeroList& Results() const { return results; }

private:
    /// Each hero is listed once, and has a key and a pair of its own.
    void CheckWritten(const engine::Node& fields) const override;

    HeroList heroes;
    HeroList specialHeroes;
    engine::Ref<BodyPartType> searchBodyPartType;
    engine::Ref<ElementType> searchElementType;
    HeadQuarterType searchHQUpgradeType = HeadQuarterType::None;
    HeroList results;
};
