/*
 * Builds a small catalogue of heroes and materials from YAML and gives tests typed access to its
 * entries. The constructor writes the entries and the two databases that refer to them by path,
 * then spawns a ConfigLibrary that names both databases. The lookups use the same paths, so
 * "eyes_fire" leads to test/heroes/eyes_fire.
 */
#include "support/CatalogueTest.h"

using namespace engine;

CatalogueTest::CatalogueTest() {
    Write("test/materials", R"(
        entries:
          eyes: {type: BodyPartType, prefKey: eyes}
          arms: {type: BodyPartType, prefKey: arms}
          wings: {type: BodyPartType, prefKey: wings}
          tail: {type: BodyPartType, prefKey: tail}
          fire: {type: ElementType, prefKey: fire}
          ice: {type: ElementType, prefKey: ice}
          steel: {type: ElementType, prefKey: steel}
          star: {type: ElementType, prefKey: star})");
    // The shared block is filled in from each entry's params: wings and steel give the prefKey
    // wings_steel and references to test/materials/wings and test/materials/steel. A key in the
    // entry itself replaces the shared one, which is how tail_fire gets Volcano instead of Tower.
    Write("test/heroes", R"(
        shared:
          type: HeroData
          prefKey: "${part}_${element}"
          displayName: "${part}_${element}"
          reqBodyPart: "test/materials/${part}"
          reqElementType: "test/materials/${element}"
          unlockHQType: Tower
        entries:
          eyes_fire: {params: {part: eyes, element: fire}}
          eyes_ice: {params: {part: eyes, element: ice}}
          arms_fire: {params: {part: arms, element: fire}}
          arms_ice: {params: {part: arms, element: ice}}
          wings_steel: {params: {part: wings, element: steel}}
          tail_fire: {params: {part: tail, element: fire}, unlockHQType: Volcano}
          eyes_star: {params: {part: eyes, element: star}})");
    // eyes_star is only among the special heroes, not in the main list. The search pair, ice and
    // eyes, is the recipe of eyes_ice.
    Write("test/hero_database", R"(
        type: HeroDatabase
        heroes: [test/heroes/eyes_fire, test/heroes/eyes_ice, test/heroes/arms_fire, test/heroes/arms_ice,
                 test/heroes/wings_steel, test/heroes/tail_fire]
        specialHeroes: [test/heroes/eyes_star]
        searchElementType: test/materials/ice
        searchBodyPartType: test/materials/eyes)");
    Write("test/material_database", R"(
        type: MaterialDatabase
        obEyes: test/materials/eyes
        obFireGem: test/materials/fire
        bodyParts: [test/materials/eyes, test/materials/arms, test/materials/wings, test/materials/tail]
        elements: [test/materials/fire, test/materials/ice, test/materials/steel, test/materials/star])");
    // The library refers to both databases, so everything above has to be written before this.
    Spawn("components: {ConfigLibrary: {mainConfigs: [test/hero_database, test/material_database]}}");
    heroes = Content::Load<HeroDatabase>("test/hero_database");
    materials = Content::Load<MaterialDatabase>("test/material_database");
}

HeroData& CatalogueTest::HeroNamed(const std::string& name) {
    return Content::Load<HeroData>("test/heroes/" + name);
}

// Parts and elements share one folder, so the name alone does not tell them apart: "fire" has to
// go through ElementNamed.
BodyPartType& CatalogueTest::PartNamed(const std::string& name) {
    return Content::Load<BodyPartType>("test/materials/" + name);
}

ElementType& CatalogueTest::ElementNamed(const std::string& name) {
    return Content::Load<ElementType>("test/materials/" + name);
}
