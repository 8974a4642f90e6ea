/*
 * Brings the game scene up in stages and settles whether the banner is shown. Creation replaces
 * the event bus and pays owed rewards; start then initialises audio, the lab, the menu and the
 * battle controller, in that order, on top of that bus. The purchase check runs beside this as a
 * routine that waits for the store and for verification before it rereads the saved no-ads flag. A
 * delivered purchase changes the same static flag and the same setting, so both paths end in one
 * banner choice.
 */
#include "core/GameManager.h"

#include "battle/control/CameraManager.h"
#include "battle/level/BattleLabController.h"
#include "core/StartOrder.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/HeroDatabase.h"
#include "core/config/MaterialDatabase.h"
#include "core/progress/OnboardingRepair.h"
#include "core/progress/OwedRewards.h"
#include "core/progress/Strings.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "kits/AdsKit.h"
#include "kits/AnalyticsKit.h"
#include "kits/PublisherKit.h"
#include "lab/fusion/HeroLab.h"
#include "screens/menu/UiManager.h"
#include "screens/shared/HeroPool.h"
#include "services/KestroPurchasing.h"
#include "services/RemoteConfigSDK.h"
#include "services/SDKInitializer.h"

#include <algorithm>

using namespace engine;
using KestroLibrary::KestroPurchasing;
using KestroLibrary::SDKInitializer;
using kits::FlagText;
namespace Prefs = GameSystem::Strings::Prefs;

namespace {

constexpr char LevelCratesKey[] = "LevelCrates";

/// That build has no store.
bool IsChinaBuild() {
    std::string identifier = Application::Current().identifier;
    // Lower-casing makes the suffix test ignore case, so "com.game.CN" matches as well. The letter
    // is taken as unsigned char because std::tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(identifier, identifier.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return identifier.ends_with(".cn");
}

// Instance is tested first, so polling this before the initializer exists gives false instead of
// dereferencing null.
bool IsVerificationReady() {
    return SDKInitializer::Instance && SDKInitializer::Instance->IsPurchaseVerificationInitialized();
}

void LoadNoAdsFlag() {
    GameManager::noAdsPurchased = Settings::GetFlag(Prefs::NoAdsPurchased);
}

// Reads only the static flag, not the setting, so the flag must be loaded or set before the call.
void ShowBannerUnlessBoughtOff() {
    if (GameManager::noAdsPurchased) {
        Log::Info("----------------NORMAL BUILD, NO ADS PURCHASED, HIDING BANNER ADS------------------");
        kits::Ads().HideBanner();
    } else {
        Log::Info("----------------NORMAL BUILD, NO ADS NOT PURCHASED, SHOWING BANNER ADS------------------");
        kits::Ads().ShowBanner();
    }
}

} // namespace

// The battle controller is registered with Required because InitSystems and OnTransitionToBattle
// use it without a null test. The references registered with Field are tested before each use, and
// a new one needs the same pairing.
void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Order(StartOrder::GameManager)
        .ClassField("Instance", Instance)
        .ClassField("noAdsPurchased", noAdsPurchased)
        .Field("heroLab", &GameManager::heroLab)
        .Field("ui", &GameManager::ui)
        .Required("battleController", &GameManager::battleController)
        .Field("audioManager", &GameManager::audioManager)
        .Field("adBreakScreen", &GameManager::adBreakScreen)
        .Field("adBreakTitle", &GameManager::adBreakTitle)
        .Field("adBreakSubtitle", &GameManager::adBreakSubtitle)
        .Operation("SetActiveAdbreakScreen", &GameManager::SetActiveAdbreakScreen);
}

void GameManager::OnValidate() {
    // Climbs to the topmost parent and searches down from there, so the library may sit in any
    // branch of this object's tree.
    SceneObject* root = &GetObject();
    while (root->Parent())
        root = root->Parent();
    const ConfigLibrary* library = root->GetInChildren<ConfigLibrary>(true);
    if (!library)
        throw std::invalid_argument("the game's scene has no ConfigLibrary");
    library->RequireEachAskedFor();
}

void GameManager::OnCreate() {
    Input::SetMultiTouchEnabled(false);
    // Taking over Instance is what tells an older copy, in its OnDestroy, that the bus is no
    // longer its own to dispose of.
    Instance = this;
    // After a reload the previous copy's bus may still be live, and it has to go before Init makes
    // the new one.
    if (GameEvents::IsInitialized())
        GameEvents::Dispose();
    GameEvents::Init();
    // Before the wallet and the card collection read the save.
    OwedRewards::PayAtStart([] { return HeroPool::Unlocked(HeroPool::Catalogue().Heroes()); });
    Log::SetEnabled(false);
    if (adBreakTitle)
        adBreakTitle->SetText(RemoteConfigSDK::adBreakIntTitle());
    if (adBreakSubtitle)
        adBreakSubtitle->SetText(RemoteConfigSDK::adBreakIntSubtitle());
}

void GameManager::OnStart() {
    ConfigLibrary::Instance->GetConfigByType<MaterialDatabase>()->UpdateMaterialAvailability();
    // This Init subscribes to the bus that OnCreate made, so it cannot move to an earlier stage
    // than that.
    if (audioManager)
        audioManager->Init();
    if (heroLab) {
        // The repair comes before the lab's Init so that the lab starts from its result. A scene
        // without a lab skips both.
        GameSystem::RepairOnboarding(*ConfigLibrary::Instance->GetConfigByType<HeroDatabase>());
        heroLab->Init();
    }
    if (ui)
        ui->Init();
    if (CameraManager::Instance)
        CameraManager::Instance->GetObject().SetActive(false);
    // This first read has to come before InitSystems, which saves levelCrates from playerConfig
    // when no saved value exists.
    RefreshPlayerConfigFromRemoteConfig();
    kits::Publisher().Initialized.Subscribe(*this, [this] { RefreshPlayerConfigFromRemoteConfig(); });
    InitSystems();
    GameEvents::Receive<GameEvents::TransitionToBattleLab>().Subscribe(
        *this, [this](const GameEvents::TransitionToBattleLab& message) { OnTransitionToBattle(message); });
}

void GameManager::OnDestroy() {
    // A newer copy has made a bus of its own.
    if (Instance == this)
        GameEvents::Dispose();
}

void GameManager::RefreshPlayerConfigFromRemoteConfig() {
    // The whole struct is replaced, so the members not named here go back to their defaults. A
    // flag is on for exactly 1: a remote value of 0 or 2 leaves it off.
    playerConfig = {.levelCrates = RemoteConfigSDK::levelCrates() == 1,
                    .stopToShoot = RemoteConfigSDK::stopToShoot() == 1,
                    .altLevels = RemoteConfigSDK::altLevels() == 1};
    kits::Analytics().SetCustomDimension01(playerConfig.altLevels ? "eg_altlevels" : "eg_normallevels");
}

void GameManager::InitSystems() {
    // Without a saved key, the value just read is stored. With one, the saved value wins here: if
    // true was saved and the remote number is now 0, levelCrates becomes true again.
    if (Settings::HasKey(LevelCratesKey))
        playerConfig.levelCrates = Settings::GetFlag(LevelCratesKey);
    else
        Settings::SetFlag(LevelCratesKey, playerConfig.levelCrates);
    // Starting the routine does not wait for it to finish, so the battle controller is initialised
    // even if the store never becomes ready.
    StartRoutine(KestroPurchasingRoutineCheck());
    battleController->Init();
    loaded = true;
}

Routine GameManager::KestroPurchasingRoutineCheck() {
    if (IsChinaBuild()) {
        Log::Info("-----------------------------CN BUILD, SHOWING BANNER ADS------------------------------");
        kits::Ads().ShowBanner();
        kits::Analytics().Ad(kits::AdAction::Show, kits::AdFormat::Banner, kits::AdKitName, "BANNER");
    } else {
        Log::Info("ADS Issue: KestroPurchasing :" + FlagText(KestroPurchasing::IsReady()));
        Log::Info("ADS Issue: purchase verification :" + FlagText(IsVerificationReady()));
        // The waits have no limit, and a kit that never starts must not bring ads back to a player who paid.
        LoadNoAdsFlag();
        co_await Until(&KestroPurchasing::IsReady);
        co_await Until(&IsVerificationReady);
        // The setting may have changed during the waits, so it is read again for the banner choice
        // below.
        LoadNoAdsFlag();
        Log::Info("PREFS: NoAdsPurchase = " + FlagText(noAdsPurchased));
        Log::Info("ANDROID: NoAdsPurchase = " + FlagText(noAdsPurchased));
        KestroPurchasing::Instance->RestorePurchases();
        ShowBannerUnlessBoughtOff();
    }
    // Reached by both branches, but outside the .cn build only after both waits have ended, so the
    // getter can stay false for the whole life of the scene.
    _kestroPurchasingRoutineChecked = true;
}

void GameManager::OnPurchaseActivated(const std::string& productId, bool /*restoreStatus*/) {
    if (productId != NoAdsProduct) {
        Log::Info("Product id is :" + (NoAdsProduct + productId));
        return;
    }
    // The flag is set before the banner call, which reads it and so hides the banner at once. It
    // is also saved, because LoadNoAdsFlag overwrites the static value from the setting at the
    // next start.
    noAdsPurchased = true;
    Log::Info("PURCHASE: NoAdsPurchase = " + FlagText(noAdsPurchased));
    Settings::SetFlag(Prefs::NoAdsPurchased);
    ShowBannerUnlessBoughtOff();
}

void GameManager::OnTransitionToBattle(const GameEvents::TransitionToBattleLab& /*message*/) {
    battleController->GetObject().SetActive(true);
}

void GameManager::SetActiveAdbreakScreen(bool b) {
    if (adBreakScreen)
        adBreakScreen->SetActive(b);
}

Routine GameManager::DelayedInvokeCoroutine(std::function<void()> action, float time) {
    co_await Seconds(time);
    action();
}

void GameManager::DelayedInvoke(std::function<void()> action, float time) {
    // The routine takes the action by value, so its own copy lives until the delay is over.
    // Anything the action captures by reference must live that long too.
    StartRoutine(DelayedInvokeCoroutine(std::move(action), time));
}
