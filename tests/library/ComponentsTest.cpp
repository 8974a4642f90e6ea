/*
 * Spawns the library's small components from inline scene documents, lets time pass or calls them
 * directly, and checks what they did to their objects. Components that raise events are connected
 * through Note, which writes a name into one shared list, so a single comparison covers which
 * events came, how often and in what order. The timed tests look shortly before and after the
 * moment at which something should happen.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "library/components/OnDisabled.h"
#include "library/components/OnEnabled.h"
#include "library/components/PointerListener.h"
#include "library/components/RandomPositionRange.h"
#include "library/components/TimingMiniGame.h"
#include "library/components/ToggleAction.h"
#include "library/components/ViewTransitionEvents.h"
#include "support/GameTest.h"

using namespace engine;
using namespace KestroLibrary;
using namespace testing;

namespace {

class LibraryComponentsTest : public GameTest {
protected:
    void Note(Signal<>& event, const std::string& name) {
        // The name is captured by copy, because the string made from a literal is gone long before
        // the event is raised.
        event.Subscribe(Process(), [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(LibraryComponentsTest, TimedComponentsActAfterTheirWait) {
    SceneObject& blinker = Spawn("components: {DisableTimed: {disableAfterSeconds: 1}, OnEnabled: {delayTime: 0.2},"
                                 "OnDisabled: {delayTime: 0.2}}");
    Note(blinker.Require<OnEnabled>().enable, "on");
    Note(blinker.Require<OnDisabled>().disabled, "off");
    // The namespace is spelled out because gMock has a Ref of its own. This one turns false when
    // the object is destroyed.
    const engine::Ref<SceneObject> doomed =
        Spawn("components: {DisableTimed: {disableAfterSeconds: 1, destroy: true}}");
    const auto& late =
        Spawn<Animator>("components: {Animator: {enabled: false}, AnimStartOffset: {minSec: 1, maxSec: 1.2}}");

    // Nothing is due before 1 second. By 1.4 seconds the two timers have run out, and so has the
    // animator's random delay of at most 1.2.
    RunSeconds(0.9f);
    EXPECT_TRUE(blinker.IsActive() && doomed && !late.IsEnabled());
    RunSeconds(0.5f);
    EXPECT_TRUE(!blinker.IsActive() && !doomed && late.IsEnabled());
    blinker.SetActive(true);
    // The timer starts anew on activation. It needs 1 second plus the 0.2 of OnDisabled, whose
    // wait runs on while the object is inactive.
    RunSeconds(1.4f);
    EXPECT_THAT(heard, ElementsAre("on", "off", "on", "off"));
}

TEST_F(LibraryComponentsTest, TransformsAreTurnedPinnedAndAimed) {
    Spawn(R"(
        scale: [2, 2, 3]
        children:
          Eye: {tag: MainCamera, position: [9, 0, 0], components: {Camera: {}}}
          Spinner: {components: {Rotator: {rotationSpeed: [0, 90, 0]}}}
          Sign: {components: {FaceCamera: {target: .}}}
          Pinned:
            components:
              FixedTransform:
                fixedPosition: {updateType: PhysicsStep, value: [4, 2, 3]}
                fixedRotation: {updateType: None, value: 45}
                fixedScale: {updateType: LateFrame, value: [2, 4, 6]})");
    RunSeconds(1);
    EXPECT_NEAR(Named("Spinner").GetTransform().EulerAngles().y, 90, 2);
    // The eye stands on the x axis as seen from the sign, so facing it means looking along x.
    EXPECT_NEAR(Named("Sign").GetTransform().Forward().x, 1, 0.001f);
    const Transform& pinned = Named("Pinned").GetTransform();
    // Position and scale are pinned in world terms, whatever the parent's scale of [2, 2, 3]. The
    // scale [2, 4, 6] therefore becomes a local [1, 2, 2].
    EXPECT_LT(glm::distance(pinned.Position(), Vec3(4, 2, 3)), 0.001f);
    // With the update type None the value of 45 is never applied.
    EXPECT_EQ(pinned.Rotation(), NoRotation);
    EXPECT_EQ(pinned.LocalScale(), Vec3(1, 2, 2));
}

TEST_F(LibraryComponentsTest, RandomPositionsStayLevelAndInRange) {
    const std::string pose = "position: [0, 7, 0], rotation: [0, 90, 0], scale: [1, 1, 5]";
    const auto& box = Spawn<RandomPositionRange>("{" + pose + ", components: {RandomPositionRange: {useBox: true}}}");
    const auto& disc = Spawn<RandomPositionRange>("{" + pose + ", components: {RandomPositionRange: {}}}");
    Vec3 boxReach(0), discReach(0);
    for (int i = 0; i < 500; ++i) {
        boxReach = glm::max(boxReach, glm::abs(box.GetPosition() - Vec3(0, 7, 0)));
        discReach = glm::max(discReach, glm::abs(disc.GetPosition() - Vec3(0, 7, 0)));
    }
    // The box follows the object's pose: its z side, scaled by 5, lies along x after the quarter
    // turn. Rounding allows for draws that end just short of the edge.
    EXPECT_EQ(glm::round(boxReach), Vec3(5, 0, 1));
    // The disc reaches equally far along x and z, and like the box it never leaves the object's
    // height.
    EXPECT_EQ(glm::round(discReach), Vec3(5, 0, 5));
}

TEST_F(LibraryComponentsTest, MeshSwitcherPicksAModelOrFailsWithoutAny) {
    const auto& renderer = Spawn<MeshRenderer>(R"(
        components:
          MeshRenderer: {}
          MeshSwitcher: {meshes: [{parts: [{box: 1}]}], useRandomRot: true, randomRotations: [[0, 90, 0]]})");
    // This switcher has no meshes and fails when it starts. The failure has to be taken at the
    // end, and it must not keep the first switcher from working.
    Spawn("components: {MeshRenderer: {}, MeshSwitcher: {}}");
    RunFrames();
    EXPECT_NE(renderer.GetMesh(), nullptr);
    // With a single rotation in the list the random choice is certain: 90 degrees about y turns
    // forward to x.
    EXPECT_NEAR(renderer.GetTransform().Forward().x, 1, 0.001f);
    EXPECT_THAT(TakeFailure(), HasSubstr("empty list"));
}

TEST_F(LibraryComponentsTest, ASkinTakesTheLikeNamedBonesOfAnotherSkeleton) {
    Spawn(R"(
        children:
          Body:
            components: {SkinnedMeshRenderer: {rootBone: Hips, model: {parts: [{box: 1, bone: Head}]}}}
            children: {Hips: {children: {Head: {}}}}
          Hat:
            components:
              SkinnedMeshRenderer: {rootBone: Hips, model: {parts: [{box: 1, bone: Head}, {box: 1, bone: Plume}]}}
              SkinBonesAssignment: {baseSkinRenderer: Body}
            children: {Hips: {children: {Head: {}, Plume: {}}}})");
    RunFrames();
    const auto& hat = Named("Hat").Require<SkinnedMeshRenderer>();
    EXPECT_EQ(&hat.RootBone(), &Named("Body/Hips").GetTransform());
    // The head exists in both skeletons, so the hat takes the body's. The body has no plume, so
    // the hat keeps its own and the miss is logged.
    EXPECT_THAT(hat.Bones(), UnorderedElementsAre(engine::Ref<Transform>(Named("Body/Head").GetTransform()),
                                                  engine::Ref<Transform>(Named("Hat/Plume").GetTransform())));
    EXPECT_THAT(Logged(), Contains("Failed to find bone Plume in Hips"));
}

TEST_F(LibraryComponentsTest, ToggleActionAlternatesStartingWithOff) {
    auto& toggle = Spawn<ToggleAction>("components: {ToggleAction: {}}");
    Note(toggle.onEvents, "on");
    Note(toggle.offEvents, "off");
    toggle.CallNextToggleableAction();
    toggle.CallNextToggleableAction();
    toggle.CallOffActionIfOn();
    // The action is already off, so this second call raises nothing.
    toggle.CallOffActionIfOn();
    // After an off the next action would be an on; passing true makes it an off again.
    toggle.SetNextState(true);
    toggle.CallNextToggleableAction();
    EXPECT_THAT(heard, ElementsAre("off", "on", "off", "off"));
}

TEST_F(LibraryComponentsTest, AnOutroHidesTheViewEvenAfterANewIntro) {
    auto& view = Spawn<ViewTransitionEvents>("{active: false, components: {ViewTransitionEvents: {}}}");
    Note(view.intro, "in");
    Note(view.outro, "out");
    // The view is still inactive here, and this outro must not hide it after the intro that
    // follows.
    view.PlayOutro();
    view.PlayIntro();
    RunSeconds(1);
    EXPECT_TRUE(view.GetObject().IsActive());
    view.PlayOutro();
    view.PlayIntro();
    // This time the outro began on an active view, and the intro right after it does not call off
    // the hiding.
    RunSeconds(0.7f);
    EXPECT_FALSE(view.GetObject().IsActive());
    EXPECT_THAT(heard, ElementsAre("out", "in", "out", "in"));
}

TEST_F(LibraryComponentsTest, PointerListenerTellsHowEachPressEnds) {
    auto& button = Spawn<PointerListener>("{rect: {}, components: {Canvas: {}}, children: {B: {rect: {size: 100}, "
                                          "components: {Image: {}, PointerListener: {}}}}}");
    Note(button.onPointerDown, "down");
    Note(button.onPointerUp, "up");
    Note(button.onPointerExit, "exit");
    Note(button.onClick, "click");
    TapOn("B");
    // The press starts on the button and is dragged off before release, so it gives a down and an
    // exit but neither an up nor a click.
    Press({270, 480});
    MoveTo({10, 10});
    Release({10, 10});
    // From here a tap gives no down, up or click.
    button.SetInteractable(false);
    TapOn("B");
    EXPECT_THAT(heard, ElementsAre("down", "up", "exit", "click", "down", "exit", "exit"));
}

TEST_F(LibraryComponentsTest, TheNeedleReportsEachSectionOnceAsItEnters) {
    auto& game = Spawn<KestroLibrary::TimingMiniGame>(R"(
        rect: {}
        components:
          KestroLibrary.TimingMiniGame:
            needle: .
            rotationAngle: 90
            moveSpeed: [[0, 0], [1, 1]]
            sections: [{weight: 0.2, multiplier: 2}, {weight: 0.6, multiplier: 3}, {weight: 1, multiplier: 5}])");
    std::vector<float> reports;
    game.OnValueChanged.Subscribe(game, [&](float multiplier) { reports.push_back(multiplier); });
    // Stopping a game that was never started gives -1 and no multiplier.
    EXPECT_EQ(game.StopGame(), -1);

    game.StartGame();
    RunSeconds(1.25f);
    EXPECT_EQ(game.StopGame(), 3);
    // The needle must stay put after the stop, so this second may add no report.
    RunSeconds(1);
    // The needle swings out through all three sections, back again and into the second once more.
    EXPECT_THAT(reports, ElementsAre(2, 3, 5, 3, 2, 3));
    // 22.5 of 90 degrees is 0.25, which lies between the weights 0.2 and 0.6 and so matches the
    // multiplier of 3. The tolerance covers the length of a frame.
    EXPECT_NEAR(game.GetTransform().LocalEulerAngles().z, 22.5f, 2);
}

} // namespace
