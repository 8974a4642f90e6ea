/*
 * Authors components in small pieces of content and checks that the references written there reach
 * them. One test swaps the view of a controller while it runs, and the other compares wired
 * references with the object that holds them.
 */
#include "screens/ScreensTest.h"
#include "screens/battle/BattleLabUpgradeToastView.h"
#include "screens/battle/BattleLabUpgradeView.h"
#include "screens/menu/Controller.h"

using namespace engine;

namespace {

/// The screen components that no shipped scene uses.
using SpareViewsTest = ScreensTest;

struct PlainView final : View {
    static void Describe(TypeBuilder<PlainView>& type) { type.Extends<View>(); }
};

struct PlainController final : Controller {
    static void Describe(TypeBuilder<PlainController>& type) { type.Extends<Controller>(); }
};

TEST_F(SpareViewsTest, AControllerTogglesWhicheverViewItHolds) {
    // The content below names these types, so they must be registered before it is spawned.
    RegisterTypes<PlainView, PlainController>();
    auto& controller = Spawn<PlainController>(R"(
        components: {PlainController: {view: First}}
        children: {First: {components: {PlainView: {}}}, Second: {active: false, components: {PlainView: {}}}})");
    controller.ToggleView(false);
    // First is hidden before the swap, because ToggleView reaches only the view held at that
    // moment. Afterwards the controller can no longer change First.
    controller.SetView(Named("Second").Require<PlainView>());
    controller.ToggleView(true);
    EXPECT_TRUE(IsShown("Second") && !IsShown("First"));

    controller.SetView(nullptr);
    // Without a view, toggling must fail loudly instead of doing nothing.
    EXPECT_ANY_THROW(controller.ToggleView(true));
}

TEST_F(SpareViewsTest, TheBattleLabsLevelViewsCanBeAuthored) {
    const SceneObject& views = Spawn(R"(
        rect: {}
        components:
          Text: {}
          Slider: {}
          BattleLabUpgradeView: {expSlider: ., battleLabLevelTxt: .}
          BattleLabUpgradeToastView: {holder: ., levelTxt: .})");
    // A dot refers to the object that carries the component, so the wired text must be this
    // object's own Text, and the holder the object itself.
    EXPECT_EQ(views.Require<BattleLabUpgradeView>().BattleLabLevelTxt().Get(), views.Get<Text>());
    EXPECT_EQ(views.Require<BattleLabUpgradeToastView>().Holder().Get(), &views);
}

} // namespace
