/*
 * Runs the lab from the first layout to the handover to battle. Init fills the bench, either with
 * fixed onboarding materials or with an offer from LabComputer, and OnFrame turns a released
 * pointer into a tap on a body part or an element. The tap handlers choose a material or put it
 * back, and the second choice leads straight into FuseElements. From there two routines take over:
 * ElectricityPower paces the show and starts MoveLab, which publishes the move to battle. The tap
 * rules rest on obStep and bodyPartSelected, which Init sets.
 */
#include "lab/fusion/HeroLab.h"

#include "battle/level/BattleLabController.h"
#include "core/GameEvents.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/HeroDatabase.h"
#include "core/config/MaterialDatabase.h"
#include "core/progress/Core.h"
#include "core/progress/OnboardingStep.h"
#include "core/progress/PrefsManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Blend.h"
#include "engine/ui/EventSystem.h"
#include "kits/AnalyticsKit.h"
#include "kits/PublisherKit.h"
#include "lab/fusion/HeroMaterial.h"
#include "lab/fusion/LabComputer.h"
#include "lab/fusion/PlayerLabController.h"
#include "lab/headquarters/HeroHqController.h"
#include "library/ScreenJoystick.h"
#include "screens/invasion/InvasionViewController.h"
#include "screens/lab/LabViewController.h"
#include "screens/offers/HeroPackOfferController.h"
#include "screens/offers/PassiveRewardController.h"
#include "screens/store/StoreViewController.h"
#include "services/Vibrations.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;
using namespace GameSystem;

namespace {

constexpr int GateFrames = 10;
constexpr float ShockSeconds = 0.5f;
constexpr float IntroSeconds = 2.2f;
constexpr float OutroSeconds = 0.5f;
constexpr float ExitSeconds = 1;

// The level is padded to two digits: 7 is reported as "Level07", 12 as "Level12" and 100 as
// "Level100".
void ReportLevelStart(const HeroData& hero) {
    const int level = PrefsManager::GetTotalClearedLevels();
    const std::string headquarters = EnumName(HeroHqController::CurrentHqType());
    kits::Analytics().Progression(kits::ProgressionStatus::Start, headquarters, fmt::format("Level{:02}", level));
    kits::Publisher().LevelStart({.level = level, .additionalData = {{"UsedHero", hero.DisplayName()}}});
}

} // namespace

void HeroLab::Describe(TypeBuilder<HeroLab>& type) {
    type.Field("forcedHeroSelect", &HeroLab::forcedHeroSelect)
        .Required("obEyes", &HeroLab::obEyes)
        .Required("obArms", &HeroLab::obArms)
        .Required("obIceCube", &HeroLab::obIceCube)
        .Required("obFireGem", &HeroLab::obFireGem)
        .Required("labCamera", &HeroLab::labCamera)
        .Required("bgCamera", &HeroLab::bgCamera)
        .Required("bgCanvas", &HeroLab::bgCanvas)
        .Required("playerLabController", &HeroLab::playerLabController)
        .Required("labExitPoint", &HeroLab::labExitPoint)
        .Required("battleMusic", &HeroLab::battleMusic)
        .Required("labMusic", &HeroLab::labMusic)
        .Required("bench", &HeroLab::bench)
        .Required("show", &HeroLab::show)
        .Operation("ForceStartGame", &HeroLab::ForceStartGame);
}

void HeroLab::OnCreate() {
    heroDatabase = ConfigLibrary::Instance->GetConfigByType<HeroDatabase>();
    labViewCtrl = FindFirst<LabViewController>();
    invasionController = FindFirst<InvasionViewController>();
    passiveRewardController = FindFirst<PassiveRewardController>();
    heroPackRewardOffer = FindFirst<HeroPackOfferController>();
    storeViewController = FindFirst<StoreViewController>();
}

void HeroLab::OnStart() {
    SubscribeToGameEvents();
    RefreshMaterials();
    if (BattleLabController::Instance)
        BattleLabController::Instance->Joystick()->GetObject().SetActive(false);
    // This overwrites whatever SetUpdateHeroLab has set, so a value set from outside lasts ten
    // frames at most.
    Timers::EveryFrames(*this, GateFrames, [this] { updateHeroLab = CanHeroLabUpdate(); });
}

void HeroLab::SubscribeToGameEvents() {
    using namespace GameEvents;
    // MoveLab takes these steps itself. The handler also covers ForceStartGame, which publishes
    // the event without sliding the room away.
    Receive<TransitionToBattleLab>().Subscribe(*this, [this] {
        SwitchOffCameras();
        GetObject().SetActive(false);
    });
    Receive<HeroCreated>().Subscribe(*this, [this] {
        battleMusic->SetActive(true);
        labMusic->SetActive(false);
    });
    Receive<UIEvents::CloseMenu>().DebounceFrames(1).Subscribe(
        *this, [this](const UIEvents::CloseMenu& closed) { OnMenuClosed(closed.MenuController.Get()); });
    // A shuffle during a fusion would destroy the chosen pair while ElectricityPower still works
    // with it. During the onboarding it would replace the fixed materials.
    Receive<ShuffleMaterials>().Subscribe(*this, [this] {
        if (Core::IsObDone() && !isFusing)
            SetupComputer();
    });
}

void HeroLab::Init() {
    RefreshMaterials();
    show.Invite();
    // The step must be read before IsFirstFusion is asked, since that compares the stored obStep.
    // In the first fusion elements stay locked until the eyes are chosen; otherwise either kind
    // may come first.
    obStep = PrefsManager::GetObStep();
    bodyPartSelected = !IsFirstFusion();
    if (Core::IsObDone())
        SetupComputer();
    else
        LayOutOnboardingStep();
    GameEvents::Publish(GameEvents::GameStart{});
}

void HeroLab::RefreshMaterials() {
    materialDatabase = ConfigLibrary::Instance->GetConfigByType<MaterialDatabase>();
    materialDatabase->RefreshAllowedComponents();
}

void HeroLab::LayOutOnboardingStep() {
    if (obStep == OnboardingStep::FirstFusion)
        kits::Analytics().Design("OnBoarding:Start", Time::Now());
    // The step is padded as well, so step 3 is sent as "OnBoarding:ObStep_03".
    kits::Analytics().Design(fmt::format("OnBoarding:ObStep_{:02}", obStep), Time::Now());

    // The later steps happen on other screens, and leave the room empty.
    if (obStep == OnboardingStep::FirstFusion) {
        // The second argument is the index of a spot, and body parts and elements have separate
        // rows. Index 1 for the eyes and index 0 for the gem are therefore unrelated places.
        bench.Place(*obEyes, 1);
        bench.Place(*obFireGem, 0);
    } else if (obStep == OnboardingStep::SecondFusion) {
        bench.Place(*obArms, 1);
        bench.Place(*obFireGem, 0);
        bench.Place(*obIceCube, 1);
    }
}

// Sets the flag first, so that closing the headquarters menu later does not lay out the room
// again. The availability is updated before ChooseOffer reads the database, and the old materials
// go before the new ones take their spots.
void HeroLab::SetupComputer() {
    isComputerSetUp = true;
    bodyPartSelected = true;
    materialDatabase->UpdateMaterialAvailability();
    bench.Clear();
    bench.LayOut(LabComputer::ChooseOffer(*materialDatabase));
}

HeroMaterial& HeroLab::SpawnMaterialPrefab(MaterialBase& mat, const Vec3& position, const Quat& rotation) {
    return MaterialBench::SpawnMaterialPrefab(mat, position, rotation);
}

void HeroLab::OnMenuClosed(const MenuController* menu) {
    // The first headquarters upgrade ends the onboarding, while the room is still empty.
    if (dynamic_cast<const HeroHqController*>(menu) && Core::IsObDone() && !isComputerSetUp)
        SetupComputer();
}

// The controllers come from a search of the scene in OnCreate. One that was not found counts as
// not covering the lab.
bool HeroLab::CanHeroLabUpdate() const {
    const bool isCovered = (invasionController && invasionController->InvasionOfferOpened()) ||
                           (passiveRewardController && passiveRewardController->PassiveRewardShown()) ||
                           (heroPackRewardOffer && heroPackRewardOffer->HeroPackOfferShown()) ||
                           (storeViewController && storeViewController->ObStoreActive());
    return MenuController::IsOnlyMenu(labViewCtrl.Get()) && !isCovered;
}

// The conditions run from cheap to costly: the full check of menus and popups is made only on a
// frame in which the pointer is released and the periodic gate is open.
void HeroLab::OnFrame() {
    // The periodic gate may be up to nine frames old, and a menu opened since then covers the lab already.
    if (!updateHeroLab || !Input::PointerUp() || !CanHeroLabUpdate())
        return;
    // A tap on a button, an ad or a purchase dialogue is not meant for the material behind it.
    if (EventSystem::TopMost(Input::PointerPosition()))
        return;
    // Only the collider that the ray reports counts. If it belongs to neither kind of material,
    // the tap does nothing, even with a material behind it.
    const std::optional<RayHit> hit = Physics::Raycast(labCamera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit)
        return;
    if (BodyPart* bodyPart = hit->collider->Get<BodyPart>())
        OnTapped(*bodyPart);
    else if (Element* element = hit->collider->Get<Element>())
        OnTapped(*element);
}

bool HeroLab::IsFirstFusion() const {
    return obStep == OnboardingStep::FirstFusion && !Core::IsObDone();
}

// With a body part already chosen, a tap on a body part means putting it back. The other body
// parts have dimmed and lost their colliders by then, so the tapped one is normally the chosen
// one. In the first fusion such a tap is ignored.
void HeroLab::OnTapped(BodyPart& bodyPart) {
    if (bench.ActiveBodyPart()) {
        if (!IsFirstFusion())
            ResetObject(bodyPart.GetObject());
        return;
    }
    if (!Core::IsObDone() && bodyPart.GetBodyPartType() == obEyes) {
        bodyPartSelected = true;
        GameEvents::Publish(GameEvents::ObEvents::EyeSelected{});
    }
    Vibrations::LightVibration();
    bench.Choose(bodyPart);
    if (IsFirstFusion()) {
        // The eyes stop taking taps and the gem starts to. This follows Choose because the
        // selection event sent there can dim materials and switch their colliders off. Find
        // returns null for an element that is not on the bench, so this relies on
        // LayOutOnboardingStep having placed the gem.
        bodyPart.Col()->SetEnabled(false);
        GameEvents::Publish(GameEvents::ObEvents::ActivateFireGem{});
        Ref(bench.Find(*obFireGem))->Col()->SetEnabled(true);
    }
    FuseIfPaired();
}

void HeroLab::OnTapped(Element& element) {
    if (bench.ActiveElement()) {
        ResetObject(element.GetObject());
        return;
    }
    if (!Core::IsObDone() && element.GetElementType() == obFireGem && bodyPartSelected)
        GameEvents::Publish(GameEvents::ObEvents::FireGemSelected{});
    Vibrations::LightVibration();
    // A locked element still answers the tap with a vibration but is not chosen. Only the first
    // fusion gets here, before its body part has been picked.
    if (!bodyPartSelected)
        return;
    bench.Choose(element);
    FuseIfPaired();
}

// The object itself must carry the HeroMaterial component. PutBack also lifts the dimming from the
// other materials, so the choice starts afresh.
void HeroLab::ResetObject(SceneObject& obj) {
    bench.PutBack(obj.Require<HeroMaterial>());
}

// Both tap handlers end here, so the order of the two choices does not matter. It also means that
// a tap finds at most one material waiting, as the second choice fuses at once.
void HeroLab::FuseIfPaired() {
    if (bench.ActiveElement() && bench.ActiveBodyPart())
        FuseElements();
}

void HeroLab::FuseElements() {
    // The hero is settled before anything changes, so a pair without a hero throws while the bench
    // and the show are still untouched.
    HeroData& hero = forcedHeroSelect ? *forcedHeroSelect : HeroOfChosenPair();
    isFusing = true;
    show.Mix();
    // Without their colliders the two can no longer be tapped, and so cannot be put back while
    // they dissolve.
    bench.ActiveElement()->Col()->SetEnabled(false);
    bench.ActiveBodyPart()->Col()->SetEnabled(false);
    StartRoutine(playerLabController->SetHero(hero));
    StartRoutine(ElectricityPower(true, hero.DisplayName()));
    GameEvents::Publish(GameEvents::HeroCreated{hero});
    // A forced hero does not come from the player's choice and is left out of the level
    // statistics.
    if (!forcedHeroSelect)
        ReportLevelStart(hero);
}

// The first hero in catalogue order that uses both materials wins. The headquarters level is not
// checked here; the dimming in HeroMaterial has already taken it into account.
HeroData& HeroLab::HeroOfChosenPair() const {
    const ElementType& element = *bench.ActiveElement()->GetElementType();
    const BodyPartType& bodyPart = *bench.ActiveBodyPart()->GetBodyPartType();
    for (const Ref<HeroData>& hero : heroDatabase->AllHeroes())
        if (hero->IsMadeWith(element) && hero->IsMadeWith(bodyPart))
            return *hero;
    throw std::runtime_error("no hero is made of " + element.Path() + " and " + bodyPart.Path());
}

// A successful run shocks for 0.5 s, shows the hero's name for 2.2 s and then starts the
// one-second slide, so the battle begins about 3.7 s after the start. Without success it ends
// after the shock. The name is passed by value so that the coroutine keeps its own copy across the
// waits.
Routine HeroLab::ElectricityPower(bool success, std::string heroName) {
    show.PowerUp();
    StartRoutine(bench.ActiveElement()->Dissolve());
    StartRoutine(bench.ActiveBodyPart()->Dissolve());
    co_await Blend(ShockSeconds, [](float t) {
        if (t < 1)
            Vibrations::LightVibration();
    });
    show.PowerDown();
    if (!success)
        co_return;

    show.Announce(heroName);
    Vibrations::SuccessVibration();
    co_await Seconds(IntroSeconds);
    show.Leave();
    StartRoutine(MoveLab());
    // MoveLab is a routine of its own and takes a full second, so this one ends about halfway
    // through the slide.
    co_await Seconds(OutroSeconds);
}

Routine HeroLab::MoveLab() {
    // The start is fixed once, and each step blends from it and not from the current position.
    // That keeps the speed even: at t = 0.5 the room is exactly halfway.
    const Vec3 start = GetTransform().Position();
    co_await Blend(ExitSeconds, [&](float t) { GetTransform().SetPosition(Lerp(start, labExitPoint->Position(), t)); });
    SwitchOffCameras();
    GameEvents::Publish(GameEvents::TransitionToBattleLab{.invasion = false});
    GetObject().SetActive(false);
}

void HeroLab::SwitchOffCameras() const {
    labCamera->GetObject().SetActive(false);
    bgCamera->GetObject().SetActive(false);
    bgCanvas->SetActive(false);
}

// Skips the bench, the show and the slide, and publishes the events that a played fusion would
// lead to. The lab hides through its own handler for TransitionToBattleLab.
void HeroLab::ForceStartGame() {
    PrefsManager::SetObStep(OnboardingStep::SecondFusion);
    GameEvents::Publish(GameEvents::GameStart{});
    const HeroList& heroes = heroDatabase->Heroes();
    const auto optico = std::ranges::find(heroes, "Optico", &HeroData::DisplayName);
    if (optico == heroes.end())
        throw std::runtime_error("the catalogue has no hero named Optico");
    GameEvents::Publish(GameEvents::HeroCreated{*optico});
    ReportLevelStart(**optico);
    GameEvents::Publish(GameEvents::TransitionToBattleLab{.invasion = false});
}
