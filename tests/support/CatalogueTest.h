#pragma once

#include "core/config/HeroDatabase.h"
#include "core/config/MaterialDatabase.h"
#include "support/GameTest.h"

/// A small catalogue in a registry, with no scene around it.
///
/// Heroes are named after their recipes: eyes_fire, eyes_ice, arms_fire, arms_ice and wings_steel belong to the Tower,
/// tail_fire to the Volcano, and eyes_star is the Tower's special hero.
class CatalogueTest : public GameTest {
protected:
    CatalogueTest();

    static HeroData& HeroNamed(const std::string& name);
    static BodyPartType& PartNamed(const std::string& name);
    static ElementType& ElementNamed(const std::string& name);

    template <class List>
    static std::vector<std::string> Names(const List& assets) {
        std::vector<std::string> names;
        for (const auto& asset : assets)
            names.push_back(asset->Name());
        return names;
    }

    engine::Ref<HeroDatabase> heroes;
    engine::Ref<MaterialDatabase> materials;
};
