/*
 * Checks that members marked in a type's description turn up in the debug panel and work there.
 * `Marked` describes its members with different markers, the fixture puts one in the scene, and
 * the tests edit it through the actions tab or follow it in the watch tab. Rows are renamed after
 * their labels first, so that taps and typing can address them by name.
 */
#include "debug/DebugTest.h"

#include <ranges>

using namespace engine;
using namespace testing;

namespace {

struct Marked final : Component {
    // `Unmarked` calls the same method as `Double` but has no marker, so it must not get a row.
    // `count` and `armed` are described twice under different names, which keeps the actions tab
    // and the watch tab apart.
    static void Describe(TypeBuilder<Marked>& type) {
        type.Operation("Double", &Marked::Double, Marker::ConsoleFunction)
            .Operation("Add", &Marked::Add, Marker::ConsoleFunction)
            .Operation("Unmarked", &Marked::Double)
            .Field("count", &Marked::count, Marker::ConsoleField)
            .Field("armed", &Marked::armed, Marker::ConsoleField)
            .Field("spot", &Marked::spot, Marker::ConsoleField)
            .Field("size", &Marked::size, Marker::ConsoleField)
            .Field("tint", &Marked::tint, Marker::ConsoleField)
            .Field("watchedCount", &Marked::count, Marker::DebugField)
            .Field("watchedFlag", &Marked::armed, Marker::DebugField);
    }

    void Double() { count *= 2; }
    void Add(int amount) { count += amount; }

    // The tests count on these starting values, because typed digits are added to the text that an
    // entry already shows.
    int count = 3;
    bool armed = false;
    Vec3 spot{1, 2, 3};
    Vec2 size{4, 5};
    Color tint;
};

class MarkedMembersTest : public DebugTest {
protected:
    /// Names the actions tab's rows after their labels, and gives those in order.
    static std::vector<std::string> NameRows() {
        std::vector<std::string> names;
        // The first child of the list is not a row of a member and is passed over. `emplace_back`
        // returns the stored label, so the same text both names the row and goes into the result.
        for (const Transform* row : Named("ActionsTab/List").GetTransform().Children() | std::views::drop(1))
            row->GetObject().SetName(names.emplace_back(row->GetInChildren<Text>()->GetText()));
        return names;
    }

    // Base classes are constructed first, so the overlay is already there when this object is
    // added. The reference must not be used once a test has destroyed the object.
    Marked& marked = CreateObject("Marked").AddComponent<Marked>();
};

TEST_F(MarkedMembersTest, TheActionsTabCallsOperationsAndEditsFields) {
    Open("ShowActions");
    // Operations come before fields. `Add` stands before `Double` although it is described after
    // it, while the fields keep the order of their description.
    EXPECT_THAT(NameRows(), ElementsAre("Add", "Double", "count", "armed", "spot", "size", "tint"));
    // A colour has no editor here, so its row holds nothing but the label.
    EXPECT_THAT(Texts("tint"), ElementsAre("tint"));

    TapOn("Double");
    EXPECT_EQ(marked.count, 6);
    TapOn("Add");
    EXPECT_THAT(TakeFailure(), HasSubstr("needs arguments"));

    // Typing adds to the text in the entry, which still holds the 3 from before the doubling. The
    // x is rejected, so 3 and 7 give 37. In the same way z goes from 3 to 35, and x of `size` from
    // 4 to 4.5.
    TypeInto("count/Entry", "x7");
    TypeInto("spot/Vector3/Z", "5");
    TypeInto("size/Vector2/X", ".5");
    TapOn("armed/Toggle");
    EXPECT_EQ(marked.count, 37);
    EXPECT_EQ(marked.spot, Vec3(1, 2, 35));
    EXPECT_EQ(marked.size, Vec2(4.5f, 5));
    EXPECT_TRUE(marked.armed);

    // The first backspace leaves "3", which is stored. The second leaves an empty text, which is
    // no integer: it is reported, and the field keeps 3.
    TypeInto("count/Entry", "\b\b");
    EXPECT_THAT(TakeFailure(), HasSubstr("not a 32-bit integer"));
    EXPECT_EQ(marked.count, 3);

    TapOn("ShowInfo");
    EXPECT_THAT(NameRows(), IsEmpty());
}

TEST_F(MarkedMembersTest, TheWatchTabFollowsAFieldAndKeepsItsLastValue) {
    Open("ShowWatch");
    TapOn("RefreshWatched");
    // A second refresh must not list the fields twice.
    TapOn("RefreshWatched");
    EXPECT_THAT(Texts("Watched"), ElementsAre("watchedCount: 3", "watchedFlag: False"));
    marked.count = 4;
    // The watch has to see the 4 while the object is alive. After the object is destroyed, the row
    // keeps that last value.
    RunFrames();
    DestroyImmediate(marked.GetObject());
    RunFrames(2);
    EXPECT_THAT(Texts("Watched"), Contains("watchedCount: 4"));
}

} // namespace
