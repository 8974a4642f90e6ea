/*
 * Plays clips and controllers written as short YAML on a small puppet, and compares poses, states
 * and event calls with values worked out by hand. Frames are a sixtieth of a second, so 15 frames
 * are a quarter of a second and 30 are half. The arm rests at a height of 2, and keyed positions
 * are added to that. The last tests load faulty descriptions and expect the error at load, before
 * anything plays.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateHook.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Gives the animator something to act on: fields that can be named as keys, and operations that
// events can call. The notes record which events fired and in which order.
struct Puppet final : Component {
    static void Describe(TypeBuilder<Puppet>& type) {
        type.Field("color", &Puppet::color).Field("title", &Puppet::title).Operation("Note", &Puppet::Note);
        type.Operation("Unplug", &Puppet::Unplug);
    }
    void Note(const std::string& note) { notes.push_back(note); }
    // Takes the controller away from the animator while that animator may be in the middle of
    // firing this very event.
    void Unplug() { Require<Animator>().SetController(nullptr); }

    Color color{0, 0, 1, 1};
    std::string title;
    std::vector<std::string> notes;
};

struct NoteEntry final : StateHook {
    static void Describe(TypeBuilder<NoteEntry>&) {}
    void OnStateEnter(Animator& animator) override { animator.Require<Puppet>().Note("entered"); }
};

class AnimatorTest : public EngineTest {
protected:
    // The types have to be registered before any YAML that names them is read.
    AnimatorTest() { RegisterTypes<Puppet, NoteEntry>(); }

    /// `fields` are the animator's, on a puppet whose arm rests at a height of 2, twice its size and facing east.
    Animator& SpawnPuppet(const std::string& fields) {
        // `fields` goes inside a flow mapping, so it has to be written in flow style. Each call
        // spawns another puppet and points `puppet` and `arm` at it, so a test that spawns twice
        // looks at the second.
        Animator& animator = Spawn<Animator>("{components: {Puppet: {}, Animator: {" + fields +
                                             "}}, children: {Arm: {position: [0, 2, 0], rotation: [0, 90, 0], "
                                             "scale: 2}, Tag: {rect: {position: [10, 20]}}}}");
        puppet = animator.Get<Puppet>();
        arm = animator.GetTransform().Child(0);
        return animator;
    }
    float ArmHeight() const { return arm->LocalPosition().y; }

    Ref<Puppet> puppet;
    Ref<Transform> arm;
};

constexpr float Close = 1e-3f;

TEST_F(AnimatorTest, PosesAreRelativeToRestAndOtherFieldsAreNot) {
    Animator& animator = SpawnPuppet(R"(clip: {ease: Linear, keys: {
        Arm.y: {1: 4}, Arm.pitch: {1: 180}, Arm.scale: {1: 2}, Tag.position: {1: [100, 0]},
        color: {1: "#f00"}, Tag.active: {0.6: false}}})");
    // Half of the clip has played. The height is 2 + 4/2 = 4, and the scale 2 times a factor of
    // 1.5 = 3. The tag is at 10 + 100/2 = 60, while the colour goes straight from its own blue to
    // red. `Tag.active` is still true, because it switches at 0.6 and does not blend.
    RunFrames(30);
    EXPECT_NEAR(ArmHeight(), 4, Close);
    EXPECT_NEAR(arm->Up().x, 1, Close);
    EXPECT_NEAR(arm->LocalScale().z, 3, Close);
    EXPECT_NEAR(puppet->color.r, 0.5f, Close);
    EXPECT_NEAR(puppet->color.b, 0.5f, Close);
    SceneObject& tag = *animator.GetObject().Find("Tag");
    EXPECT_NEAR(tag.Require<RectTransform>().AnchoredPosition().x, 60, 0.01f);
    EXPECT_TRUE(tag.IsActiveSelf());

    RunSeconds(2);
    EXPECT_EQ(ArmHeight(), 6);
    EXPECT_FALSE(tag.IsActiveSelf());
}

TEST_F(AnimatorTest, UnkeyedPropertiesReturnToRestAndAreThenLeftToCode) {
    // `Idle` keys nothing, so leaving `Lift` must put the arm back to 2 by itself.
    Animator& animator =
        SpawnPuppet("controller: {states: {Idle: {}, Lift: {length: 0.2, keys: {Arm.y: 1}, then: Idle}}}");
    animator.Play("Lift");
    RunFrames();
    EXPECT_EQ(ArmHeight(), 3);
    RunSeconds(0.5f);
    EXPECT_EQ(ArmHeight(), 2);

    // Once the arm is back at rest the animator lets go of it, so a height set by code stays. The
    // next `Lift` takes 10 as the new rest and reaches 11.
    arm->SetLocalPosition({0, 10, 0});
    RunFrames();
    EXPECT_EQ(ArmHeight(), 10);
    animator.Play("Lift");
    RunFrames();
    EXPECT_EQ(ArmHeight(), 11);
    EXPECT_THROW(animator.Play("Drop"), std::invalid_argument);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    Animator& animator = SpawnPuppet(R"(controller: {parameters: {Go: trigger, Kind: 0, Pace: 2.0}, states: {
        Idle: {to: {Jab: Go and Kind == 0, Hook: Go and Kind > 0}},
        Jab: {length: 1, then: Idle},
        Hook: {length: 1, speedParameter: Pace, hooks: [NoteEntry], then: Idle}}})");
    animator.SetTrigger("Go");
    // A trigger that the controller does not have is ignored, unlike a state that it does not
    // have, which `Play` refuses.
    animator.SetTrigger("Unheard of");
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Jab");

    // `Jab` has no transition that uses `Go`, so the trigger waits until the state returns to
    // `Idle`. By then `Kind` is 1 and the other transition applies.
    animator.SetTrigger("Go");
    animator.SetInt("Kind", 1);
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Hook"; }));
    // `Hook` runs at twice the speed. The frame that entered it and these 14 make 15 frames, and
    // 15/60 × 2 is 0.5. After another half second the state is `Idle` and stays there, as the
    // trigger has been used up.
    RunFrames(14);
    EXPECT_NEAR(animator.Progress(), 0.5f, Close);
    RunSeconds(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_THAT(puppet->notes, ElementsAre("entered"));

    // Rebinding puts the parameters back to their starting values, so `Kind` is 0 again.
    animator.Rebind();
    EXPECT_EQ(animator.GetFloat("Kind"), 0);
}

TEST_F(AnimatorTest, AnUpperLayerFadesOverWhatItKeysOnly) {
    Animator& animator = SpawnPuppet(R"(controller: {fade: 1, parameters: {Up: false},
        states: {Stand: {keys: {Arm.y: 1, Arm.x: 5}}},
        layers: {Arms: {states: {Free: {}, Raise: {keys: {Arm.y: 3}}}, any: {Raise: Up, Free: not Up}}}})");
    RunFrames();
    animator.SetBool("Up", true);
    // The base layer holds the arm at 2 + 1 = 3 and the upper one aims at 2 + 3 = 5. Halfway
    // through the fade of one second it is at 4. The upper layer does not key x, which stays at
    // the 5 of the base.
    RunFrames(30);
    EXPECT_NEAR(ArmHeight(), 4, Close);
    EXPECT_EQ(arm->LocalPosition().x, 5);

    // The condition turns round in mid-fade. The new fade has to start from the pose of the
    // moment, about 4, and not from that of either state.
    animator.SetBool("Up", false);
    RunFrames();
    EXPECT_NEAR(ArmHeight(), 4, 0.05f) << "an interrupted fade must not jump";
    RunSeconds(1.1f);
    EXPECT_EQ(ArmHeight(), 3);
}

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverLongTheFrame) {
    // At this speed a frame covers 150/60 = 2.5 passes of a clip that is 1 second long. That makes
    // two complete passes and a third that gets beyond 0.4 but not to its end, eight calls in all.
    SpawnPuppet(R"(speed: 150, clip: {loop: true, events: {
        0: {call: Note, with: start}, 0.4: {call: Note, with: middle}, 1: {call: Note, with: end}}})");
    RunFrames();
    EXPECT_THAT(puppet->notes, ElementsAre("start", "middle", "end", "start", "middle", "end", "start", "middle"));
}

TEST_F(AnimatorTest, AnAbsurdSpeedDoesNotFreezeTheFrame) {
    // Firing every event owed at this speed would keep a single frame busy practically for ever,
    // so the number of passes made up in one frame has to be bounded.
    SpawnPuppet("speed: 1e30, clip: {loop: true, events: {0.5: {call: Note, with: middle}}}");
    RunFrames();
    EXPECT_LT(puppet->notes.size(), 100);
}

TEST_F(AnimatorTest, AStateThatFadesOutStillFiresItsEvents) {
    // The transition starts at 0.9 and fades for 0.3, so the event at 1 falls inside the fade. It
    // must still fire, and once.
    SpawnPuppet(R"(controller: {states: {
        Swing: {events: {1: {call: Note, with: struck}}, to: {Idle: {after: 0.9, fade: 0.3}}}, Idle: {}}})");
    RunSeconds(2);
    EXPECT_THAT(puppet->notes, ElementsAre("struck"));
}

TEST_F(AnimatorTest, AnEventMayRemoveTheControllerOrTheObject) {
    // The first of the two calls removes the controller. The second must still run, and the arm
    // must return to its rest at 2.
    SpawnPuppet("clip: {keys: {Arm.y: 1}, events: {0.1: [Unplug, {call: Note, with: after}]}}");
    RunSeconds(0.2f);
    EXPECT_EQ(ArmHeight(), 2);
    EXPECT_THAT(puppet->notes, ElementsAre("after"));

    // Here the event destroys the object that owns the animator, so nothing of the animator may be
    // touched once the call returns.
    SpawnPuppet("clip: {loop: true, events: {0.1: Destroy}}");
    RunSeconds(0.2f);
    EXPECT_FALSE(puppet);
}

TEST_F(AnimatorTest, DisablingHoldsItButDeactivatingRestartsIt) {
    Animator& animator = SpawnPuppet("realTime: true, clip: {keys: {Arm.y: {1 Linear: 1}}}");
    // With game time stopped, the animator moves by real time alone. Two runs of 15 frames count
    // and the disabled one between does not, which gives 2 + 0.5. Deactivating the object starts
    // the clip afresh, so the last run gives 2 + 0.25.
    Time::SetScale(0);
    RunFrames(15);
    animator.SetEnabled(false);
    RunFrames(15);
    animator.SetEnabled(true);
    RunFrames(15);
    EXPECT_NEAR(ArmHeight(), 2.5f, Close);

    animator.GetObject().SetActive(false);
    animator.GetObject().SetActive(true);
    RunFrames(15);
    EXPECT_NEAR(ArmHeight(), 2.25f, Close);
}

TEST_F(AnimatorTest, ASwappedControllerBindsToTheLiveObject) {
    Write("animation/wave", "{type: AnimatorController, states: {Wave: {keys: {Arm.y: {wave: 1}}}}}");
    // The first clip holds the arm at 2 + 7 = 9. The new controller must work from the rest at 2,
    // not from that pose: the wave is at its full 1 after a quarter of a second, which gives 3 and
    // not 10.
    Animator& animator = SpawnPuppet("clip: {keys: {Arm.y: 7}}");
    RunFrames();
    animator.SetController(&Content::Load<AnimatorController>("animation/wave"));
    RunFrames(15);
    EXPECT_NEAR(ArmHeight(), 3, Close);
}

TEST_F(AnimatorTest, AStateThatAnEventPlaysIsCheckedThoughItsAnimatorIsReadLater) {
    // The button belongs to the parent and names a child whose animator is read after it. The
    // state's name can be checked once both are read, but still has to be refused at load.
    const auto door = [&](const std::string& state) {
        Template("{rect: {}, components: {Button: {onClick: {target: Door, call: Animator.Play, with: " + state +
                 "}}}, children: {Door: {components: {Animator: {controller: {states: {Shut: {}, Open: {}}}}}}}}");
    };
    EXPECT_NO_THROW(door("Open"));
    EXPECT_THAT([&] { door("Ajar"); }, testing::ThrowsMessage<ContentError>(HasSubstr("no state 'Ajar'")));
}

TEST_F(AnimatorTest, MistakesAreLoadErrors) {
    // Each description has one mistake and is paired with the part of the message that names it.
    // They cover missing objects, fields, states, parameters and operations, values of the wrong
    // kind, times that do not rise and an event at 2 in a clip of length 1.
    const std::pair<const char*, const char*> cases[] = {
        {"clip: {keys: {Leg.y: 1}}", "no object 'Leg'"},
        {"clip: {keys: {Arm.color: 1}}", "field 'color'"},
        {"clip: {keys: {title: 1}}", "Puppet.title"},
        {"clip: {keys: {Arm.active: 0.5}}", "do not suit"},
        {"clip: {keys: {Arm.y: {1: 0, 0.5: 1}}}", "must rise"},
        {"clip: {events: {0: Dance}}", "Dance"},
        {"clip: {length: 1, events: {2: Unplug}}", "outside the clip"},
        {"controller: {states: {A: {then: B}}}", "no state 'B'"},
        {"controller: {states: {A: {to: {A: Go}}}}", "no parameter 'Go'"},
        {"controller: {states: {A: {hooks: [Puppet]}}}", "no state hook"},
        {"controller: {states: {A: {events: {0: {call: Animator.Play, with: B}}}}}", "no state 'B'"},
    };
    for (const auto& [fields, problem] : cases)
        EXPECT_THAT([&] { SpawnPuppet(fields); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem))) << fields;
}

} // namespace
