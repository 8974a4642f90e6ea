/*
 * Checks the random pickers, the shuffle, the weighted choice, the coloured log and the float
 * comparisons of the library. Since the pickers are random, Outcomes calls one many times and
 * collects the distinct results, which are then compared with the full set of possible ones. That
 * shows both that each candidate can come up and that nothing else does.
 */
#include "library/Collections.h"

#include "library/Kestro.h"
#include "library/MathExt.h"
#include "support/EngineTest.h"

#include <list>
#include <map>
#include <set>

using namespace engine;
using namespace KestroLibrary;
using namespace testing;

namespace {

using CollectionsTest = EngineTest;
using Numbers = std::vector<int>;

/// All that `draw` gives in many tries.
template <class Draw>
auto Outcomes(Draw draw) {
    // The set drops repeats and sorts, so ElementsAre can list the outcomes in ascending order.
    // With at most six equally likely outcomes per test, 300 tries miss one with a vanishingly
    // small chance.
    std::set<decltype(draw())> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(draw());
    return seen;
}

TEST_F(CollectionsTest, EveryCandidateCanBePickedAndNoOther) {
    const Numbers list{1, 2, 3};
    const std::map<int, int> dict{{1, 10}, {2, 20}};
    EXPECT_THAT(Outcomes([&] { return Collections::RandomItem(list); }), ElementsAre(1, 2, 3));
    // A std::list has no index access, so the picker has to manage without it.
    EXPECT_THAT(Outcomes([] { return Collections::RandomItem(std::list{4, 5}); }), ElementsAre(4, 5));
    // The second argument lists the items to leave out.
    EXPECT_THAT(Outcomes([&] { return Collections::GetUniqueItemFromList(list, {2}); }), ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([&] { return Collections::RandomKey(dict); }), ElementsAre(1, 2));
    EXPECT_THAT(Outcomes([&] { return Collections::RandomValue(dict); }), ElementsAre(10, 20));
    EXPECT_THAT(Outcomes(Kestro::GetRandomEnumOfType<Space>), ElementsAre(Space::World, Space::Self));
}

TEST_F(CollectionsTest, NothingToChooseFromIsAnError) {
    Numbers none;
    const std::map<int, int> empty;
    const auto says = [](const char* text) { return ThrowsMessage<std::out_of_range>(StrEq(text)); };
    EXPECT_THAT([&] { Collections::RandomItem(none); }, says("Cannot select a random item from an empty list"));
    EXPECT_THAT([&] { Collections::RemoveRandom(none); }, says("Cannot remove a random item from an empty list"));
    EXPECT_THAT([&] { Collections::RandomKey(empty); }, says("Cannot select a random key from an empty dictionary"));
    EXPECT_THAT([&] { Collections::RandomValue(empty); },
                says("Cannot select a random value from an empty dictionary"));
    // Both items are excluded, so no candidate is left although the list is not empty.
    EXPECT_THROW(Collections::GetUniqueItemFromList(Numbers{1, 2}, {2, 1}), std::out_of_range);
}

TEST_F(CollectionsTest, RemoveRandomTakesOneAndKeepsTheOrder) {
    const auto restThenTaken = [] {
        Numbers list{1, 2, 3};
        // The taken item goes to the end, which shows it together with the rest: {1, 3, 2} means
        // that 2 was taken and 1 and 3 kept their order.
        list.push_back(Collections::RemoveRandom(list));
        return list;
    };
    EXPECT_THAT(Outcomes(restThenTaken), ElementsAre(Numbers{1, 2, 3}, Numbers{1, 3, 2}, Numbers{2, 3, 1}));
}

TEST_F(CollectionsTest, ShuffleReachesEveryOrderWithoutTheSharedGenerator) {
    // A copy of the shared generator. If shuffling drew from the shared one, the two would no
    // longer give the same next number.
    Generator before = Random::Shared();
    const auto shuffled = [] {
        Numbers list{1, 2, 3};
        Collections::Shuffle(list);
        return list;
    };
    // Three items have 3! = 6 orders, and each must still hold all three items.
    EXPECT_THAT(Outcomes(shuffled), AllOf(SizeIs(6), Each(UnorderedElementsAre(1, 2, 3))));
    EXPECT_EQ(Random::Shared().Next(), before.Next());
}

TEST_F(CollectionsTest, WeightedPickFollowsTheWeightsToTheLastOne) {
    // The weights add up to 9, so 9000 picks should give 'a' about 5000 times, 'd' about 1000
    // times and 'b' never. The margins are more than four standard deviations wide.
    const std::vector<WeightedElement<char>> list{{'a', 5}, {'b', 0}, {'c', 3}, {'d', 1}};
    std::map<char, int> picks;
    for (int i = 0; i < 9000; ++i)
        ++picks[Kestro::GetWeightedElement(list)->obj];
    EXPECT_NEAR(picks['a'], 5000, 200);
    EXPECT_EQ(picks['b'], 0);
    EXPECT_NEAR(picks['d'], 1000, 150);

    EXPECT_EQ(Kestro::GetWeightedElement<char>({}), nullptr);
    // The weights cancel out to 0, which gives null just as an empty list does, so a caller has to
    // check the pointer.
    EXPECT_EQ(Kestro::GetWeightedElement<char>({{'a', 2}, {'b', -2}}), nullptr);
}

TEST_F(CollectionsTest, LogWrapsTheMessageInItsColour) {
    Kestro::Log("Hi");
    // Channels are cut off, not rounded: 0.5 * 255 = 127.5 becomes 127, which is 7F. Without a
    // colour the message is white.
    Kestro::Log("Ho", Color{1, 0.5f, 0});
    EXPECT_THAT(Logged(), ElementsAre("<color=#FFFFFF>Hi</color>", "<color=#FF7F00>Ho</color>"));
}

TEST(MathExtTest, EndsAreIncludedAndNaNEqualsNothing) {
    EXPECT_TRUE(MathExt::IsAboutEqualTo(1, 1.00005f));
    EXPECT_FALSE(MathExt::IsAboutEqualTo(1, 1.001f));
    // NaN is not even about equal to itself.
    EXPECT_FALSE(MathExt::IsAboutEqualTo(NAN, NAN));
    EXPECT_TRUE(MathExt::IsInRange(5, 5, 10) && MathExt::IsInRange(10, 5, 10));
    EXPECT_FALSE(MathExt::IsInRange(10.5f, 5, 10));
}

} // namespace
