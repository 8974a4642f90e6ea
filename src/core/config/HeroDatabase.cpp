/*
 * Keeps the regular and the special heroes in two lists and answers queries about them by
 * filtering copies. Ownership and the current headquarters level are read from PrefsManager at
 * each call, so answers follow the player's progress and should be asked for again after it
 * changes. The catalogue check treats both lists as one, since keys and recipes must be unique
 * across them. SearchHeroes differs from the other queries in storing its answer in the asset.
 */
#include "core/config/HeroDatabase.h"

#include "core/config/CatalogueChecks.h"
#include "core/config/MaterialBase.h"
#include "core/progress/PrefsManager.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

using namespace engine;
using namespace GameSystem;

namespace {

// Takes the list by value, so erasing touches only the copy and the catalogue stays whole. The
// heroes that remain keep their order.
template <class Test>
HeroList Those(HeroList heroes, Test keep) {
    std::erase_if(heroes, [&](const Ref<HeroData>& hero) { return !keep(*hero); });
    return heroes;
}

} // namespace

void HeroDatabase::Describe(TypeBuilder<HeroDatabase>& type) {
    type.Required("heroes", &HeroDatabase::heroes)
        .NotEmpty()
        .Field("specialHeroes", &HeroDatabase::specialHeroes)
        .Field("searchBodyPartType", &HeroDatabase::searchBodyPartType)
        .Field("searchElementType", &HeroDatabase::searchElementType)
        .Field("searchHQUpgradeType", &HeroDatabase::searchHQUpgradeType);
}

void HeroDatabase::CheckWritten(const Node& fields) const {
    std::vector<CatalogueChecks::Listed> listed;
    // Both lists go into one, so a hero or key found in both the regular and the special list is
    // caught too.
    CatalogueChecks::AddListed(listed, heroes, fields["heroes"]);
    CatalogueChecks::AddListed(listed, specialHeroes, fields["specialHeroes"]);
    CatalogueChecks::RequireListedWhole(listed, Path());
    // The cast holds because 'listed' is filled only from the two HeroList members.
    const auto hero = [](const Asset& entry) -> const HeroData& { return static_cast<const HeroData&>(entry); };
    CatalogueChecks::RequireOwnIdentity(
        listed, [&](const Asset& entry) { return hero(entry).PrefKey(); }, "key",
        "a player's saved card belongs to one hero");
    CatalogueChecks::RequireOwnIdentity(
        listed,
        [&](const Asset& entry) {
            // The two asset paths joined make the pair's identity. Heroes may share a body part or
            // an element, but not both.
            return hero(entry).ReqBodyPart()->Path() + " with " + hero(entry).ReqElementType()->Path();
        },
        "pair", "the lab fuses a pair into one hero");
}

HeroList HeroDatabase::AllHeroes() const {
    HeroList all = heroes;
    all.insert(all.end(), specialHeroes.begin(), specialHeroes.end());
    return all;
}

HeroList HeroDatabase::GetOwnedHeroes() const {
    return Those(heroes, PrefsManager::IsHeroOwned);
}

HeroList HeroDatabase::GetOwnedSpecialHeroes() const {
    return Those(specialHeroes, PrefsManager::IsHeroOwned);
}

HeroList HeroDatabase::GetMissingSpecialHeroes() const {
    // The exact opposite of GetOwnedSpecialHeroes: between them the two hold each special hero
    // once.
    return Those(specialHeroes, std::not_fn(PrefsManager::IsHeroOwned));
}

HeroList HeroDatabase::GetAllowedHeroes() const {
    const int level = PrefsManager::GetCurrentHQLevel();
    // Compares the enum's number with the level, so the order of HeadQuarterType matters. At level
    // 2, heroes of None (0), Tower (1) and Volcano (2) pass, and those of Atlantis (3) do not.
    return Those(AllHeroes(), [&](const HeroData& hero) { return static_cast<int>(hero.UnlockHqType()) <= level; });
}

void HeroDatabase::SearchHeroes() {
    // Without this, matches from an earlier search would stay in the list.
    results.clear();
    for (const Ref<HeroData>& hero : AllHeroes()) {
        // One matching field is enough. A headquarters field left at None still takes part and
        // matches heroes whose unlockHQType is None.
        const bool matches = hero->ReqElementType() == searchElementType || hero->ReqBodyPart() == searchBodyPartType ||
                             hero->UnlockHqType() == searchHQUpgradeType;
        if (matches && std::ranges::count(results, hero) == 0)
            results.push_back(hero);
    }
}
