#include "core/GameManager.h"

#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace engine;
using GameManagerTest = GameTest;

// The bus lives exactly as long as the scene's manager. Publishing with no bus is harmless, and
// the subscriber counted in `heard` belongs to the bus of the first load. After the scene is
// loaded again the second publish goes to a new bus, so the count stays at 1.
TEST_F(GameManagerTest, EachLoadOfTheSceneHasABusOfItsOwn) {
    EXPECT_FALSE(GameEvents::Receive<GameEvents::DebugMode>());
    GameEvents::Publish(GameEvents::DebugMode{});
    StartGame();
    EXPECT_FALSE(Log::IsEnabled());
    EXPECT_FALSE(Input::MultiTouchEnabled());

    int heard = 0;
    GameEvents::Receive<GameEvents::DebugMode>().Subscribe(Process(), [&] { ++heard; });
    GameEvents::Publish(GameEvents::DebugMode{});
    SceneLoader::Load("Game");
    RunFrames(2);
    GameEvents::Publish(GameEvents::DebugMode{});
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(GameEvents::IsInitialized());

    DestroyImmediate(*GameManager::Instance);
    EXPECT_FALSE(GameEvents::IsInitialized());
}

// A value saved in the settings wins over the remote one: `LevelCrates` is saved as 0, so the
// remote 1 is ignored. `stopToShoot` has no saved value and takes the remote 1, and `altLevels` is
// in neither place and stays off.
TEST_F(GameManagerTest, RemoteFlagsAreReadAtTheStartAndWhenThePublishersKitIsReady) {
    Settings::SetInt("LevelCrates", 0);
    kit->remoteConfig.Set("levelCrates", 1);
    kit->remoteConfig.Set("stopToShoot", 1);
    StartGame();
    const PlayerConfig& config = GameManager::Instance->GetPlayerConfig();
    EXPECT_FALSE(config.levelCrates);
    EXPECT_TRUE(config.stopToShoot);
    EXPECT_FALSE(config.altLevels);
    EXPECT_EQ(Named("AdBreakTitle").Require<Text>().GetText(), "AD BREAK");

    // The flags are read again when the publisher's kit reports itself ready. `config` is a
    // reference, so it shows the new value without being fetched again, and the last event sent
    // names the flag.
    kit->remoteConfig.Set("altLevels", 1);
    kit->publisher.Initialized.Raise();
    EXPECT_TRUE(config.altLevels);
    ASSERT_FALSE(kit->events.empty());
    EXPECT_THAT(kit->events.back(), testing::HasSubstr("eg_altlevels"));
}

// Another product must leave the banner alone. Delivery of the no-ads product both hides the
// banner at once and saves the flag, which is what a later start reads.
TEST_F(GameManagerTest, TheBannerShowsUntilTheNoAdsProductIsDelivered) {
    StartGame();
    EXPECT_TRUE(GameManager::Instance->KestroPurchasingRoutineChecked());
    GameManager::OnPurchaseActivated("torvane_coins_10k", false);
    EXPECT_EQ(kit->ads.bannerShown, true);

    GameManager::OnPurchaseActivated("torvane_noads", false);
    EXPECT_EQ(kit->ads.bannerShown, false);
    EXPECT_TRUE(Settings::GetFlag("NoAdsPurchased"));
}

// The saved flag alone decides here, since the stalled kit answers nothing. `bannerShown` is
// optional: `nullopt` means that the banner was neither shown nor hidden, which is stricter than
// false.
TEST_F(GameManagerTest, KitsThatNeverStartBringNoAdsBackToAPlayerWhoPaid) {
    Settings::SetFlag("NoAdsPurchased");
    kit->stalled = true;
    StartGame();
    EXPECT_TRUE(GameManager::noAdsPurchased);
    EXPECT_FALSE(GameManager::Instance->KestroPurchasingRoutineChecked());
    EXPECT_EQ(kit->ads.bannerShown, std::nullopt);
}

// The identifier has to be set before the start. With this one the saved purchase does not count
// and the purchase check passes without waiting for the kit, so the banner shows even though the
// kit is stalled.
TEST_F(GameManagerTest, TheBuildWithoutAStoreShowsTheBannerAtOnce) {
    Application::Current().identifier = "com.kestro.torvane.CN";
    Settings::SetFlag("NoAdsPurchased");
    kit->stalled = true;
    StartGame();
    EXPECT_FALSE(GameManager::noAdsPurchased);
    EXPECT_TRUE(GameManager::Instance->KestroPurchasingRoutineChecked());
    EXPECT_EQ(kit->ads.bannerShown, true);
}

TEST_F(GameManagerTest, DelayedCallsWaitInGameTime) {
    StartGame();
    Time::SetScale(0);
    RunFrames();
    int calls = 0;
    GameManager::Instance->DelayedInvoke([&] { ++calls; }, 0.5f);
    const Ref<SceneObject> doomed =
        Spawn("components: {DelayedEvent: {delayTime: 0.5, delayedEvent: {call: Destroy}}}");
    // Sixty frames are a second of real time, twice the delay of 0.5. With the scale at 0 no game
    // time passes, so neither the callback nor the `DelayedEvent` may fire.
    RunFrames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(doomed);

    Time::SetScale(1);
    RunSeconds(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(doomed);
}
