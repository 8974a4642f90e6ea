/*
 * Checks the random offers that LabComputer draws from the unlocked materials. One test repeats
 * the draw for chosen unlocks, the other goes through every combination of a set of saved flags.
 * After each change of flags the materials have to be refreshed before an offer is drawn.
 */
#include "lab/fusion/LabComputer.h"

#include "engine/storage/Settings.h"
#include "support/CatalogueTest.h"

using namespace engine;
using namespace testing;

namespace {

// An offer is random, so each case is drawn several times.
constexpr int Draws = 20;

class LabComputerTest : public CatalogueTest {
protected:
    /// Unlocks the materials; all but `unseen` have stood in the lab before.
    void Own(std::initializer_list<std::string> names, const std::string& unseen = "") {
        for (const std::string& name : names) {
            Settings::SetFlag(name);
            // Written for every name, true or false, so a second call in the same test corrects
            // what the first one left.
            Settings::SetFlag(name + "Shown", name != unseen);
        }
        materials->RefreshAllowedComponents();
    }

    // One allowed hero must find both its body part and its element in the offer; a match of only
    // one of them is not enough.
    bool HasPairThatFuses(const LabOffer& offer) const {
        for (const auto& hero : materials->AllowedHeroes())
            if (std::ranges::count(offer.bodyParts, hero->ReqBodyPart()) > 0 &&
                std::ranges::count(offer.elements, hero->ReqElementType()) > 0)
                return true;
        return false;
    }
};

} // namespace

TEST_F(LabComputerTest, ANewMaterialLeadsTheOffer) {
    // The same offer is expected whichever of the two is new: the wings lead even when only the
    // steel is unseen.
    for (const char* unseen : {"wings", "steel"}) {
        Own({"eyes", "arms", "wings", "fire", "ice", "steel"}, unseen);
        for (int draw = 0; draw < Draws; ++draw) {
            const LabOffer offer = LabComputer::ChooseOffer(*materials);
            EXPECT_THAT(Names(offer.bodyParts), ElementsAre("wings", AnyOf("eyes", "arms")));
            EXPECT_THAT(Names(offer.elements), UnorderedElementsAre("steel", "fire", "ice"));
        }
    }
}

TEST_F(LabComputerTest, EveryStateOfTheSaveGivesAPairThatFusesAndNoRepeats) {
    const std::vector<std::string> keys = {"arms",      "wings",     "ice",        "steel",     "star",
                                           "eyesShown", "armsShown", "wingsShown", "fireShown", "steelShown"};
    // Each bit stands for one key, which makes 1024 states. State 5, binary 101, sets "arms" and
    // "ice" and clears the rest.
    for (unsigned state = 0; state < 1u << keys.size(); ++state) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            Settings::SetFlag(keys[i], state >> i & 1);
        materials->RefreshAllowedComponents();
        const LabOffer offer = LabComputer::ChooseOffer(*materials);

        ASSERT_TRUE(HasPairThatFuses(offer)) << "state " << state;
        // Two body parts, for example, allow at most four elements.
        ASSERT_LE(offer.elements.size(), 2 * offer.bodyParts.size());
        for (const std::vector<std::string>& names : {Names(offer.bodyParts), Names(offer.elements)})
            ASSERT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << "state " << state;
    }
}
