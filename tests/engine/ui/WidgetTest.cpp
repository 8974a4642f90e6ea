/*
 * Builds small canvases from YAML, drives them with taps, drags, typed keys and screen changes,
 * and checks the rectangles, clicks and painted area that result. Sizes in the YAML are canvas
 * units, while BoxOf, MiddleOf and the touches are in screen pixels with y growing upwards. On the
 * usual screen of 540 by 960 a distance therefore halves on its way from one to the other.
 */
#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextEntry.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// Adds up the area that is painted.
struct MeasuringBrush final : Brush {
    void Quad(const Sprite*, const std::array<BrushCorner, 4>& corners, const Color&) override {
        // Half the cross product of the diagonals is the quad's area, slanted or not: 200 by 20
        // gives (200 * 20 + 20 * 200) / 2 = 4000. Quads that overlap are counted twice.
        const Vec2 a = corners[2].position - corners[0].position, b = corners[3].position - corners[1].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    void Glyph(const GlyphStroke&) override {}

    float area = 0;
};

class WidgetTest : public EngineTest {
protected:
    /// `children` is a YAML map in braces. At the usual screen size, two canvas units are a pixel.
    SceneObject& SpawnCanvas(const std::string& children, int sortOrder = 0) {
        return Spawn(
            fmt::format("{{rect: {{}}, components: {{Canvas: {{sortOrder: {}}}, CanvasScaler: {{}}}}, children: {}}}",
                        sortOrder, children));
    }
    static Rect BoxOf(const std::string& name) { return ScreenRect(RectOf(Named(name))); }
    static Vec2 MiddleOf(const std::string& name) { return BoxOf(name).Center(); }
    void CountClicks(const std::string& name) {
        Named(name).Require<Button>().onClick.Subscribe(Process(), [this] { ++clicks; });
    }
    static std::vector<std::string> NamesUnder(const Vec2& point) {
        std::vector<std::string> names;
        for (const SceneObject* hit : EventSystem::Cast(point))
            names.push_back(hit->Name());
        return names;
    }

    int clicks = 0;
};

TEST_F(WidgetTest, TheReferenceResolutionFitsWholeAsSoonAsTheCanvasExists) {
    // The scale is the larger of 1080 / width and 1920 / 960. At width 360 that is 3, so 960
    // pixels become 2880 units; at 720 it is 2, so the width becomes 1440.
    for (const auto& [width, size] : {std::pair(540, Vec2(1080, 1920)), {360, {1080, 2880}}, {720, {1440, 1920}}}) {
        Screen::Current().width = width;
        const RectTransform& canvas = RectOf(SpawnCanvas("{}"));
        EXPECT_NEAR(glm::distance(canvas.Size(), size), 0, 0.01f);
        EXPECT_NEAR(glm::distance(ScreenRect(canvas).Max(), Vec2(width, 960)), 0, 0.01f);
    }
}

TEST_F(WidgetTest, AButtonOnACameraCanvasIsTappedWhereItShows) {
    Spawn("{tag: MainCamera, position: [3, 20, -8], rotation: [55, 10, 0], components: {Camera: {}}}");
    Spawn(R"({rect: {}, components: {Canvas: {mode: Camera}, CanvasScaler: {}}, children: {
        Go: {rect: {anchor: top-left, position: [200, -200], size: 100}, components: {Image: {}, Button: {}}}}})");
    CountClicks("Go");
    // The button's middle is 100 pixels from the left and from the top, and it is 50 pixels high,
    // so it spans 835 to 885 and this tap just misses it.
    Tap({100, 830});
    EXPECT_EQ(clicks, 0);
    Tap({100, 860});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ACastListsTargetsFromTheTopAndSkipsWhatCannotBeTouched) {
    SpawnCanvas("{High: {rect: {size: 99}, components: {Image: {takesTouches: true, color: '#00000000'}}}}", 5);
    SpawnCanvas(R"({
        First: {rect: {size: 99}, components: {Image: {takesTouches: true}}},
        Second: {rect: {size: 99}, components: {Image: {}, Button: {}}},
        Decoration: {rect: {size: 99}, components: {Image: {}}},
        Shrunk: {rect: {size: 99}, scale: 0, components: {Image: {takesTouches: true}}},
        Ghost: {rect: {size: 99}, components: {Image: {takesTouches: true}, CanvasGroup: {takesTouches: false}}},
        Off: {rect: {size: 99}, components: {Canvas: {enabled: false}, Image: {takesTouches: true}}},
        Window: {rect: {position: [300, 0], size: 99}, components: {Mask: {}}, children: {
            Cut: {rect: {size: 900}, components: {Image: {takesTouches: true}}}}}})");
    // High comes first through its sort order, though it is fully transparent, and Second lies
    // over First as the later child. Cut is 450 pixels wide around x = 420 and would reach this
    // point, but the mask of Window leaves only what is within 25 pixels of its middle.
    EXPECT_THAT(NamesUnder({270, 480}), ElementsAre("High", "Second", "First"));
    EXPECT_THAT(NamesUnder(MiddleOf("Window")), ElementsAre("Cut"));
}

TEST_F(WidgetTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileItIsAllowed) {
    SpawnCanvas(R"({Group: {rect: {}, components: {CanvasGroup: {}}, children: {
        Go: {rect: {size: 200}, components: {Image: {}, Button: {}}}}}})");
    CountClicks("Go");
    const Vec2 on = MiddleOf("Go"), off(5, 5);
    Press(on);
    Release(off);
    Press(off);
    Release(on);
    // The button and its group are switched off one at a time, so each alone has to stop the
    // click.
    Named("Go").Require<Button>().SetInteractable(false);
    Tap(on);
    Named("Go").Require<Button>().SetInteractable(true);
    Named("Group").Require<CanvasGroup>().SetInteractable(false);
    Tap(on);
    EXPECT_EQ(clicks, 0);

    Named("Group").Require<CanvasGroup>().SetInteractable(true);
    // Destroys the button's whole group during its own click, so the second tap finds nothing to
    // press.
    Named("Go").Require<Button>().onClick.Subscribe(Process(), [] { DestroyImmediate(Named("Group")); });
    Tap(on);
    Tap(on);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ADragFromAButtonScrollsInPlaceOfClickingAndSpringsBackFromTheEnd) {
    SpawnCanvas(
        R"({View: {rect: {size: 600}, components: {Image: {}, Mask: {}, ScrollView: {content: List}}, children: {
        List: {rect: {anchor: fill-top, pivot: [0.5, 1], size: [0, 1000]}, children: {
            Go: {rect: {anchor: fill}, components: {Image: {}, Button: {}}},
            Head: {rect: {anchor: top, position: [0, -50], size: 100}}}}}}})");
    CountClicks("Go");
    auto& view = Named("View").Require<ScrollView>();
    Press({270, 400});
    MoveTo({270, 500});
    // The list is 400 units, or 200 pixels, taller than the view, so dragging 100 pixels takes it
    // from the top at 1 to the middle.
    EXPECT_NEAR(view.NormalizedPosition().y, 0.5f, 0.01f);
    // This makes 220 pixels in all, 20 past the end, which the list has to take back after the
    // release.
    MoveTo({270, 620});
    Release({270, 620});
    RunSeconds(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 0.001f);

    view.SetNormalizedPosition({0, 1});
    EXPECT_EQ(BoxOf("Head").Max().y, BoxOf("View").Max().y);
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, NestedLayoutsSettleInOneRebuildAndSkipInactiveChildren) {
    SceneObject& canvas = SpawnCanvas(R"({List: {rect: {size: [340, 0]}, components: {
        VerticalLayoutGroup: {spacing: 10, padding: 20, stretch: true}, ContentSizeFitter: {vertical: PreferredSize}},
        children: {
            Grid: {rect: {}, components: {GridLayoutGroup: {cellSize: 100}, ContentSizeFitter: {vertical: PreferredSize}},
                   children: {A: {rect: {}}, B: {rect: {}}, C: {rect: {}}, D: {rect: {}}}},
            Hidden: {active: false, rect: {size: 500}},
            Last: {rect: {size: 50}}}}})");
    RebuildLayout(canvas);
    // The inner width of 340 - 2 * 20 = 300 gives the grid three columns, so its four cells need
    // two rows. The list's height is then 20 + 200 + 10 + 50 + 20 = 300; Hidden adds neither its
    // 500 nor a gap.
    EXPECT_EQ(RectOf(Named("List")).Size(), Vec2(340, 300));
    EXPECT_EQ(MiddleOf("A"), Vec2(220, 520));
    EXPECT_EQ(MiddleOf("D"), Vec2(220, 470));
    EXPECT_EQ(BoxOf("Last"), (Rect{{195, 415}, {150, 25}}));
}

TEST_F(WidgetTest, AFollowerStaysOnItsTargetWhenTheWindowChanges) {
    SpawnCanvas(R"({Go: {rect: {anchor: top-right, position: -100, size: 50}},
                    Hand: {rect: {size: 10}, components: {WidgetFollower: {target: Go}}}})");
    Screen::Current().width = 720;
    RunFrames();
    // The screen's top right corner is now at (720, 960), and Go's middle is 50 pixels in from
    // both edges.
    EXPECT_NEAR(glm::distance(MiddleOf("Hand"), Vec2(670, 910)), 0, 0.01f);
}

TEST_F(WidgetTest, ASliderRoundsAndClampsItsValueAndStretchesItsFill) {
    auto& slider = Spawn<Slider>(R"({rect: {size: [400, 20]}, children: {Fill: {rect: {}}},
        components: {Slider: {fillRect: Fill, maxValue: 4, wholeNumbers: true}}})");
    // 1.2 rounds to 1 of 4, a quarter of 400, while 9 and -1 stop at the ends. NAN, for which
    // every ordered comparison is false, has to give an empty fill as well.
    for (const auto& [value, width] : {std::pair(1.2f, 100.0f), {9, 400}, {-1, 0}, {NAN, 0}}) {
        slider.SetValue(value);
        EXPECT_EQ(RectOf(Named("Fill")).Size().x, width) << value;
    }
}

TEST_F(WidgetTest, AFilledImagePaintsItsShareOfTheRectangle) {
    Write("sprites/sliced", R"({type: Sprite, svg: '<svg width="40" height="40" data-border="15"></svg>'})");
    for (const char* fields : {"fill: Horizontal", "fill: Radial", "fill: Horizontal, sprite: sprites/sliced"}) {
        MeasuringBrush brush;
        Spawn<Image>(
            fmt::format("{{rect: {{size: [200, 20]}}, components: {{Image: {{fillAmount: 0.375, {}}}}}}}", fields))
            .Paint(brush);
        // Each fill owes 200 * 20 * 0.375 = 1500; overlapping pieces of the sliced sprite would
        // add up to more.
        EXPECT_NEAR(brush.area, 1500, 0.1f) << fields;
    }
}

TEST_F(WidgetTest, AnEntryTakesFittingKeysBetweenATapAndTheReturnKey) {
    SpawnCanvas(R"({Entry: {rect: {size: 200}, components: {Image: {}, TextEntry: {label: Label, kind: Decimal}},
                            children: {Label: {rect: {}, components: {Text: {}}}}}})");
    auto& entry = Named("Entry").Require<TextEntry>();
    std::string submitted;
    entry.onSubmit.Subscribe(Process(), [&](const std::string& text) { submitted = text; });
    // Typed before the tap, so the entry must not take it.
    Input::QueueText("7");
    RunFrames();
    Tap(MiddleOf("Entry"));
    // The x, the second minus and the second point do not fit a decimal. The 9 is taken and then
    // erased, the line break submits -1.5, and the 3 comes too late.
    Input::QueueText("-1x-.5.9\b\n3");
    RunFrames();
    EXPECT_EQ(submitted, "-1.5");
    EXPECT_EQ(entry.GetText(), "-1.5");
}

} // namespace
