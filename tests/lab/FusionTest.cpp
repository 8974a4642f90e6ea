/*
 * Plays the lab scene through taps and checks which materials are laid out, which one is chosen or
 * dimmed, and which hero a pair makes. Where a test needs saved settings for the layout, it writes
 * them before EnterLab, which starts the game and begins to record the created heroes. Touch turns
 * a material's name into a screen point and taps there, so the camera, the collider and the lab's
 * own input handling take part. The outcome is read back from the scene, the recorded heroes, the
 * settings and the kit's events.
 */
#include "core/config/HeroDatabase.h"
#include "core/config/MaterialBase.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "lab/fusion/HeroLab.h"
#include "lab/fusion/HeroMaterial.h"
#include "screens/ScreensTest.h"
#include "screens/menu/MenuController.h"

using namespace engine;

namespace {

/// The shipped lab. Its materials are named as in the catalogue.
class Fusion : public ScreensTest {
protected:
    // Frames to run after entering the lab, or after the menu opens or closes, before the next tap
    // or check.
    static constexpr int GateFrames = 11;

    void EnterLab() {
        StartGame();
        GameEvents::Receive<GameEvents::HeroCreated>().Subscribe(
            Process(), [this](const GameEvents::HeroCreated& message) { created.push_back(message.info->Name()); });
        RunFrames(GateFrames);
    }

    // Sets only the unlocking flag, such as "Material_arms". The separate "Material_armsShown"
    // stays as it was, so the material can still count as new.
    static void Unlock(std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            Settings::SetFlag("Material_" + name);
    }

    // The names come in the order FindAll returns them, and the ElementsAre checks depend on that
    // order.
    static std::vector<std::string> InRoom() {
        std::vector<std::string> names;
        for (const HeroMaterial* material : FindAll<HeroMaterial>())
            names.push_back(material->ObjectName());
        return names;
    }

    static HeroMaterial& Material(const std::string& name) { return Named("HeroLab/" + name).Require<HeroMaterial>(); }
    // A choice is read from the hierarchy: the chosen material hangs under an object called
    // "Holder".
    static bool IsChosen(const std::string& name) { return Material(name).GetObject().Parent()->Name() == "Holder"; }
    static bool IsDimmed(const std::string& name) {
        return Material(name).GetInChildren<MeshRenderer>()->SharedMaterial().Name() == "dimmed";
    }

    // The point is worked out afresh at each call, so it follows a material that has moved to the
    // holder, and a second Touch hits it there.
    static Vec2 PlaceOf(const std::string& name) {
        const Vec3 middle = Material(name).GetTransform().TransformPoint(Material(name).Col()->Center());
        return Named("LabCamera").Require<Camera>().WorldToScreen(middle);
    }
    void Touch(const std::string& name) {
        Tap(PlaceOf(name));
        RunFrames(2);
    }

    std::vector<std::string> created;
};

} // namespace

TEST_F(Fusion, TheFirstFusionTakesTheEyesFirstAndDoesNotGiveThemBack) {
    EnterLab();
    EXPECT_THAT(InRoom(), testing::ElementsAre("eyes", "fire"));
    EXPECT_THAT(kit->events, testing::IsSupersetOf({testing::StartsWith("Design OnBoarding:Start"),
                                                    testing::StartsWith("Design OnBoarding:ObStep_00")}));
    // During the first fusion the fire is refused while the eyes are not yet chosen.
    Touch("fire");
    EXPECT_FALSE(IsChosen("fire"));
    Touch("eyes");
    // A second tap would normally put the choice back; here it has to stay.
    Touch("eyes");
    EXPECT_TRUE(IsChosen("eyes"));

    Touch("fire");
    EXPECT_THAT(created, testing::ElementsAre("optico"));
}

TEST_F(Fusion, TheShowNamesTheHeroReportsTheLevelAndHandsOverToTheBattle) {
    FinishOnboarding();
    // The number appears padded as "Level07" in the progression event and as a plain 7 in the
    // level event.
    Settings::SetInt("TotalClearedLevels", 7);
    EnterLab();
    Touch("fire");
    Touch("eyes");
    EXPECT_TRUE(IsShown("Electricity") && IsShown("BattleMusic") && !IsShown("LabMusic"));
    EXPECT_EQ(Reported("Progression Start Tower Level07"), 1);
    EXPECT_EQ(Reported("LevelStart 7 0 Level Level Optico"), 1);

    // Neither a tap nor a late shuffle disturbs it.
    Touch("eyes");
    // The same message clears the choice in AShuffleClearsTheChoiceAndLaysOutAfresh; here the pair
    // is already complete.
    GameEvents::Publish(GameEvents::ShuffleMaterials{});
    EXPECT_TRUE(IsChosen("eyes"));

    // The two waits bracket the handover: at about 3.4 seconds the lab still shows the new hero,
    // and by 3.8 it is gone.
    RunSeconds(3.4f);
    EXPECT_EQ(TextOf("BigCaption"), "Optico");
    EXPECT_EQ(Named("HeroHolder").GetTransform().ChildCount(), 1);
    EXPECT_TRUE(IsShown("HeroLab") && !IsShown("TestSubject"));
    RunSeconds(0.4f);
    EXPECT_FALSE(IsShown("HeroLab") || IsShown("LabCamera") || IsShown("LabCaptions"));
    EXPECT_TRUE(RunUntil([] { return IsShown("BattleCamera"); }));
    // The extra tap on the eyes during the show must not have made a second hero.
    EXPECT_EQ(created.size(), 1u);
}

TEST_F(Fusion, AChoiceDimsItsRivalsUntilItIsPutBack) {
    Settings::SetInt("ObStep", 1);
    Settings::SetFlag("Material_fireShown");
    EnterLab();
    EXPECT_THAT(InRoom(), testing::ElementsAre("arms", "fire", "ice"));
    EXPECT_FALSE(Material("fire").NewBanner()->IsActive());
    // Laying out the ice both shows its banner and saves the flag, whereas the fire's flag was set
    // beforehand, so it gets no banner.
    EXPECT_TRUE(Material("ice").NewBanner()->IsActive() && Settings::GetFlag("Material_iceShown"));
    const Vec2 home = PlaceOf("ice");
    // This is a reference, so later reads give the current scale, while fullSize keeps the value
    // from before any choice.
    const Transform& rival = Material("fire").GetTransform().Child(0);
    const Vec3 fullSize = rival.LocalScale();

    Touch("ice");
    // A tap on a dimmed rival is ignored and leaves the ice chosen.
    Touch("fire");
    EXPECT_TRUE(IsChosen("ice") && IsDimmed("fire") && !IsDimmed("arms"));
    EXPECT_LT(rival.LocalScale().x, fullSize.x);

    Touch("ice");
    EXPECT_FALSE(IsChosen("ice") || IsDimmed("fire"));
    EXPECT_EQ(PlaceOf("ice"), home);
    EXPECT_EQ(rival.LocalScale(), fullSize);

    Touch("fire");
    Touch("arms");
    // The exact list also proves that tapping ice and then fire made nothing.
    EXPECT_THAT(created, testing::ElementsAre("cinderpaw"));
}

TEST_F(Fusion, APairOfALaterHeadquartersIsDimmed) {
    FinishOnboarding();
    Unlock({"arms", "star"}); // The star makes a hero with the eyes at once, and with the arms from the Volcano on.
    EnterLab();
    Touch("star");
    EXPECT_TRUE(IsDimmed("arms"));
    EXPECT_FALSE(IsDimmed("eyes"));
}

TEST_F(Fusion, AnOwnedHeroOfALaterHeadquartersKeepsItsPairLit) {
    FinishOnboarding();
    EnterLab();
    BodyPartType& tail = Content::Load<BodyPartType>("catalogue/materials/tail");
    // The tail is put in by hand, without being unlocked. It needs the lab as parent because
    // Material looks names up below "HeroLab/".
    HeroLab::SpawnMaterialPrefab(tail, Vec3(0), NoRotation).GetTransform().SetParent(&Named("HeroLab").GetTransform());
    RunFrames();
    Touch("fire");
    EXPECT_TRUE(IsDimmed("tail"));
    // Puts the fire back, so that the next touch chooses it again and works out the dimming anew.
    Touch("fire");

    // Owning every hero made with the tail keeps the test independent of which element the
    // catalogue pairs with it.
    for (const Ref<HeroData>& hero : Content::Load<HeroDatabase>("catalogue/hero_database").Heroes())
        if (hero->IsMadeWith(tail))
            Own(hero->Name());
    Touch("fire");
    EXPECT_FALSE(IsDimmed("tail"));
}

TEST_F(Fusion, AShuffleClearsTheChoiceAndLaysOutAfresh) {
    FinishOnboarding();
    EnterLab();
    Touch("eyes");
    GameEvents::Publish(GameEvents::ShuffleMaterials{});
    RunFrames(2);
    EXPECT_THAT(InRoom(), testing::ElementsAre("eyes", "fire"));

    Touch("fire");
    // Had the eyes still been chosen, the fire would have completed the pair and made a hero.
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(IsShown("MixPanel1/fire"));
}

TEST_F(Fusion, TapsDoNotReachThroughAMenuOrAnOverlay) {
    FinishOnboarding();
    EnterLab();
    HeroLab& lab = Named("HeroLab").Require<HeroLab>();
    MenuController& headquarters = Named("HeroHqController").Require<MenuController>();
    headquarters.OpenMenu();
    RunFrames(GateFrames);
    EXPECT_FALSE(lab.UpdateHeroLab());
    headquarters.CloseMenu();
    RunFrames(GateFrames);

    SceneObject& ad = Spawn("{extends: templates/ui/canvas, components: {Image: {takesTouches: true}}}");
    Touch("eyes");
    EXPECT_FALSE(IsChosen("eyes"));
    // The overlay must be gone at once, since the very next tap has to reach the eyes.
    DestroyImmediate(ad);
    Touch("eyes");
    EXPECT_TRUE(IsChosen("eyes"));
}

TEST_F(Fusion, TheEmptyRoomFillsOnceWhenTheHeadquartersEndsTheOnboarding) {
    Settings::SetInt("ObStep", 5);
    EnterLab();
    EXPECT_TRUE(InRoom().empty());
    MenuController& headquarters = Named("HeroHqController").Require<MenuController>();

    headquarters.OpenMenu();
    // This first upgrade ends the onboarding, which is what lets the room fill.
    TapWhenShown("UpgradeBuilding");
    headquarters.CloseMenu();
    RunFrames(3);
    // The Ref turns false if its object is destroyed, so it reveals a second filling that replaces
    // the eyes with new ones of the same name.
    const Ref<HeroMaterial> first = Material("eyes");

    headquarters.OpenMenu();
    headquarters.CloseMenu();
    RunFrames(3);
    EXPECT_TRUE(first);
}

TEST_F(Fusion, TheTestersShortcutStartsABattleAsOptico) {
    EnterLab();
    Named("HeroLab").Require<HeroLab>().ForceStartGame();
    EXPECT_THAT(created, testing::ElementsAre("optico"));
    EXPECT_EQ(Settings::GetInt("ObStep"), 1);
    EXPECT_TRUE(RunUntil([] { return IsShown("BattleCamera"); }));
}
