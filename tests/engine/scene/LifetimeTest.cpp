/*
 * Checks when objects and components are created, run, found, copied and destroyed, mostly through
 * probes that write their callbacks to a journal as "name.callback". A test spawns a scene, runs
 * frames and compares the text from TakeJournal, which also empties the journal, so a call whose
 * result is unused discards what came before. On attaches a function to one named callback. The
 * last two tests leave the journal aside and check how transforms and rectangles follow a parent.
 */
#include "Probe.h"
#include "engine/content/Project.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;
using testing::HasSubstr;
using Lifetime = ProbeTest;

TEST_F(Lifetime, CallbacksGoByTypeOrderThenSceneOrderAndSkipWhatIsInactive) {
    Spawn(R"(
        children:
          A: {components: {Probe: }}
          Off: {active: false, components: {Probe: }}
          B: {components: {EarlyProbe: }}
          Idle: {components: {Probe: {enabled: false}}})");
    // EarlyProbe goes first although B comes after A in the scene, and the creates come before the
    // enables. Idle is created but not enabled, while Off, being inactive, gets no callback until
    // it is activated.
    EXPECT_EQ(TakeJournal(), "B.create A.create Idle.create B.enable A.enable");
    RunFrames();
    EXPECT_EQ(TakeJournal(), "B.start A.start B.frame A.frame");
    // These are A, B and Idle: a search counts disabled components and those of a derived type,
    // but not those on inactive objects.
    EXPECT_EQ(FindAll<Probe>().size(), 3u);

    Named("Off").SetActive(true);
    Named("A").SetActive(false);
    RunFrames();
    // Create, enable and disable follow the order of the two SetActive calls, while start waits
    // for the frame and comes ahead of the frame callbacks.
    EXPECT_EQ(TakeJournal(), "Off.create Off.enable A.disable Off.start B.frame Off.frame");
    EXPECT_EQ(FindFirst<Probe>()->ObjectName(), "Off");
}

TEST_F(Lifetime, DestructionWaitsForTheFrameEndAndReachesInactiveObjects) {
    const Ref<Probe> twice = SpawnProbe("Twice"), delayed = SpawnProbe("Delayed");
    Destroy(twice->GetObject());
    Destroy(twice->GetObject());
    Destroy(delayed->GetObject(), 0.5f);
    delayed->GetObject().SetActive(false);
    TakeJournal();

    RunFrames();
    EXPECT_EQ(TakeJournal(), "Twice.start Twice.frame Twice.disable Twice.destroy");
    // This probe may take the slot that Twice left, and the old reference must neither come alive
    // again nor equal the new one.
    const Ref<Probe> successor = SpawnProbe("Successor");
    EXPECT_FALSE(twice);
    EXPECT_NE(twice, successor);
    EXPECT_THROW(twice->Add(1), std::runtime_error);
    EXPECT_TRUE(delayed);
    RunSeconds(0.5f);
    EXPECT_FALSE(delayed);
}

TEST_F(Lifetime, ASearchFindsEachLivingComponentOnceInSceneOrderWhileOthersComeAndGo) {
    // Destroyed ones give their slots to the next made, in the middle and at either end of a class's members.
    std::vector<Ref<Probe>> probes;
    for (const char* name : {"P0", "P1", "P2", "P3", "P4", "P5"})
        probes.emplace_back(SpawnProbe(name));
    Named("P1").AddComponent<Probe>();
    DestroyImmediate(probes[0]->GetObject());
    DestroyImmediate(*probes[3]);
    DestroyImmediate(probes[5]->GetObject());
    SpawnProbe("P6");
    Destroy(probes[2]->GetObject());
    RunFrames();
    SpawnProbe("P7");

    std::string names;
    for (const Probe* probe : FindAll<Probe>())
        names += probe->ObjectName() + ' ';
    // P1 is listed twice because it has two probes, the second made after P4's. P3 lost only its
    // component, while P0, P2 and P5 were destroyed whole.
    EXPECT_EQ(names, "P1 P4 P1 P6 P7 ");
    EXPECT_EQ(FindFirst<Probe>()->ObjectName(), "P1");
    for (const Probe* probe : FindAll<Probe>())
        DestroyImmediate(probe->GetObject());
    EXPECT_TRUE(FindAll<Probe>().empty());
    EXPECT_EQ(FindFirst<Probe>(), nullptr);
}

TEST_F(Lifetime, AnyCallbackMayDestroyItselfItsObjectOrItsParentAtOnce) {
    const std::function<void(Probe&)> ways[] = {
        [](Probe& probe) { DestroyImmediate(probe); },
        [](Probe& probe) { DestroyImmediate(probe.GetObject()); },
        [](Probe& probe) { DestroyImmediate(*probe.GetObject().Parent()); },
    };
    for (const char* callback : {"create", "enable", "start", "frame", "disable", "destroy"}) {
        for (const auto& destroy : ways) {
            On(std::string("A.") + callback, [&](Probe& probe) {
                destroy(probe);
                // The probe must stay usable after its own destruction until the callback returns.
                probe.Add(1);
            });
            const Ref<SceneObject> root = Spawn("children: {A: {components: {Probe: }}, B: {components: {Probe: }}}");
            RunFrames();
            // The reference is empty if the callback has already destroyed the root. Otherwise
            // this sets off the disable and destroy callbacks, which would not come by themselves.
            if (root)
                Destroy(*root);
            RunFrames();
            const std::string journal = TakeJournal();
            EXPECT_THAT(journal, HasSubstr("A.destroy")) << callback;
            // The first and the last match are the same one, so A was destroyed exactly once.
            EXPECT_EQ(journal.find("A.destroy"), journal.rfind("A.destroy")) << journal;
            EXPECT_THAT(RootObjects(), testing::IsEmpty());
        }
        // Clears the hook so that the next round tests its own callback alone.
        On(std::string("A.") + callback, [](Probe&) {});
    }
}

TEST_F(Lifetime, AnExceptionEndsItsCallbackAloneEvenWhileTheLogIsOff) {
    Log::SetEnabled(false);
    // Nothing has set `other`, so using it throws inside the callback.
    On("A.frame", [](Probe& probe) { probe.other->Add(1); });
    Spawn("{name: Root, children: {A: {components: {Probe: }}, B: {components: {Probe: }}}}");
    RunFrames();
    EXPECT_THAT(TakeJournal(), HasSubstr("B.frame"));
    EXPECT_EQ(TakeFailure(), "Root/A (Probe): A missing or destroyed Probe was used");
}

TEST_F(Lifetime, ACopyRefersToItsOwnPartsAndSharesWhatLiesOutside) {
    Write("templates/outside", "components: {Probe: }");
    SceneObject& original = Template(R"(
        components:
          Probe: {other: Inner, event: [{target: Inner, call: Add, with: 2}, {target: Far, call: Follow, with: Inner}]}
        children:
          Inner: {components: {Probe: {amount: 5, other: templates/outside}}}
          Far: {components: {Probe: }})");
    EXPECT_EQ(TakeJournal(), "");
    Probe& copy = Instantiate(original.Require<Probe>());
    copy.event.Invoke();

    // The event called Add on the copy's own Inner, 5 + 2 = 7, and the original keeps its 5.
    EXPECT_EQ(copy.other->amount, 7);
    EXPECT_EQ(original.Require<Probe>().other->amount, 5);
    EXPECT_EQ(Named("Far").Require<Probe>().other, copy.other);
    EXPECT_EQ(copy.other->other, &Content::Load<Probe>("templates/outside"));
}

TEST_F(Lifetime, AHeldBackSceneWaitsAndThenReplacesAllThatIsNotKept) {
    Write(*Project::Current().scenes.Find("Game"), "children: {New: {components: {Probe: }}}");
    const Ref<Probe> old = SpawnProbe("Old"), kept = SpawnProbe("Kept");
    KeepAcrossScenes(kept->GetObject());
    // An object made while the old scene is being torn down must go with it.
    On("Old.destroy", [](Probe&) { CreateObject("Leftover"); });
    old->GetObject().Deactivated.Subscribe(*kept, [] { ADD_FAILURE() << "An unloading scene raises no signals"; });

    const auto load = SceneLoader::LoadAsync("Game");
    load->allowActivation = false;
    RunSeconds(2);
    EXPECT_EQ(load->progress, SceneLoad::HeldProgress);
    EXPECT_TRUE(old);

    TakeJournal();
    load->allowActivation = true;
    RunFrames();
    EXPECT_EQ(TakeJournal(), "Old.disable Old.destroy New.create New.enable New.start Kept.frame New.frame");
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(FindObject("Leftover"), nullptr);
}

TEST_F(Lifetime, ANewParentKeepsTheWorldPoseAndPassesOnItsActivity) {
    Transform& parent = Spawn("{active: false, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}").GetTransform();
    Transform& child = SpawnProbe("Child").GetTransform();
    child.SetPosition({3, 2, 3});
    child.SetParent(&parent);
    // The child is (2, 0, 0) away from the parent. Undoing the quarter turn gives (0, 0, 2), and
    // the parent's scale of 2 halves that.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), WorldForward), 1e-5f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    EXPECT_FALSE(child.GetObject().IsActive());

    const auto version = child.Version();
    parent.SetPosition({0, 0, 0});
    EXPECT_NE(child.Version(), version);
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST_F(Lifetime, RectanglesFollowTheirParents) {
    auto& panel = Spawn<RectTransform>(R"(
        rect: {size: [200, 100]}
        children:
          Inset:
            rect: {anchor: fill, size: -20}
            children: {Corner: {rect: {anchor: top-right, pivot: 1, position: [-5, 0], size: 10}}})");
    // The panel reaches 100 by 50 from its centre and Inset, 20 smaller in size, 90 by 40, so
    // Corner's pivot is at x 90 - 5 = 85. With the panel 400 wide it moves to 190 - 5 = 185, and
    // the first corner lies 10 less on both axes, at (175, 30).
    EXPECT_EQ(Named("Corner").GetTransform().Position(), Vec3(85, 40, 0));
    panel.SetSize({400, 100});
    EXPECT_EQ(Named("Corner").Require<RectTransform>().WorldCorners()[0], Vec3(175, 30, 0));
}
