/*
 * Tests the way of an ad through AdsManager. A request arrives in kit->ads, the test answers it
 * with Display, Click, Reward, Hide or a failure, and the manager turns that into the caller's
 * actions, the time scale and reported events. The fixture writes the caller's actions and the
 * UnmuteAll event into one list, happened, so the tests check their order as well as their number.
 */
#include "support/GameTest.h"

#include "core/GameManager.h"
#include "engine/time/Time.h"
#include "services/AdsManager.h"

using namespace engine;
using namespace testing;
using AdsManager::AdType;

namespace {

class AdsManagerTest : public GameTest {
protected:
    AdsManagerTest() {
        GameEvents::Init();
        GameEvents::Receive<GameEvents::UnmuteAll>().Subscribe(Process(), Note("unmute"));
    }

    AdsManager::Action Note(const std::string& what) {
        // The action holds a copy of the word but only a pointer to the fixture, so it must not
        // run after the test has ended.
        return [this, what] { happened.push_back(what); };
    }

    // The caller ties the actions to a lifetime: once it is destroyed, they no longer run.
    void Request(AdType type, Object& caller = Process()) {
        AdsManager::TryShowAd(caller, type, "Here",
                              {Note("displayed"), Note("clicked"), Note("reward"), Note("failed"), Note("hidden")});
    }

    std::vector<std::string> happened;
};

TEST_F(AdsManagerTest, AWatchedAdStopsTimePaysOnceAndResumes) {
    Request(AdType::Rewarded);
    EXPECT_THAT(kit->ads.requests, ElementsAre("Here"));
    EXPECT_THAT(kit->haptics, ElementsAre(kits::Haptic::Selection));

    kit->ads.Display();
    kit->ads.Reward();
    // An ad pays once, however often the reward is announced.
    kit->ads.Reward();
    EXPECT_EQ(Time::Scale(), 0);
    kit->ads.Hide();
    EXPECT_EQ(Time::Scale(), 1);

    // No request is open any more, so a whole further ad must add nothing to the lists below.
    kit->ads.Watch();
    EXPECT_THAT(happened, ElementsAre("displayed", "reward", "unmute", "hidden"));
    EXPECT_THAT(kit->events,
                ElementsAre("Ad Show RewardedVideo applovin Here", "Ad RewardReceived RewardedVideo applovin Here"));
}

TEST_F(AdsManagerTest, AClickResumesAtOnceAndTheAdStillPays) {
    Request(AdType::Rewarded);
    kit->ads.Display();
    kit->ads.Click();
    EXPECT_EQ(Time::Scale(), 1);
    kit->ads.Click();
    kit->ads.Reward();
    kit->ads.Hide();
    // The click already resumes time and sound, and the hiding does so again, hence two unmutes.
    // The second click is not passed on.
    EXPECT_THAT(happened, ElementsAre("displayed", "unmute", "clicked", "reward", "unmute", "hidden"));
}

TEST_F(AdsManagerTest, AFailureResumesAndPaysNothing) {
    Request(AdType::Rewarded);
    kit->ads.Display();
    kit->ads.FailToDisplay();
    // A reward that arrives after the failure finds no request to pay.
    kit->ads.Reward();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(happened, ElementsAre("displayed", "unmute", "failed"));
    ASSERT_FALSE(kit->events.empty());
    EXPECT_EQ(kit->events.back(), "Ad FailedShow RewardedVideo applovin Here");

    happened.clear();
    kit->events.clear();
    Request(AdType::Interstitial);
    // An ad that fails while loading tells the caller but reports no event, unlike the failed
    // display above.
    kit->ads.FailToLoad();
    kit->ads.Watch();
    EXPECT_THAT(happened, ElementsAre("unmute", "failed"));
    EXPECT_THAT(kit->events, IsEmpty());
}

TEST_F(AdsManagerTest, ALaterAdNeverPaysAStalledRequestOfItsFormat) {
    AdsManager::ShowRewardedAd(Process(), "Old", {.onReward = Note("old")});
    AdsManager::ShowRewardedAd(Process(), "New", {.onReward = Note("new")});
    // Handlers are kept for each format. The newer rewarded request takes the place of the stalled
    // one, while this interstitial leaves it alone.
    AdsManager::ShowInterstitial(Process(), "Other format");
    kit->ads.Reward();
    EXPECT_THAT(happened, ElementsAre("new"));
}

TEST_F(AdsManagerTest, AnAdAskedForAsAnotherClosesKeepsItsHandlers) {
    const auto askAgain = [this] { AdsManager::ShowRewardedAd(Process(), "Second", {.onReward = Note("second")}); };
    // The second request is made from inside the first one's hidden action. If the manager cleared
    // its handlers after calling that action, it would wipe the new ones, and "second" would never
    // be noted.
    AdsManager::ShowRewardedAd(Process(), "First", {.onHidden = askAgain});
    kit->ads.Watch();
    kit->ads.Watch();
    EXPECT_THAT(happened, ElementsAre("unmute", "second", "unmute"));
}

TEST_F(AdsManagerTest, TimeAndSoundComeBackWithoutADestroyedCallersActions) {
    SceneObject& caller = CreateObject("Caller");
    Request(AdType::Rewarded, caller);
    // The caller goes between the request and the display. The ad still plays, and the manager
    // itself must restore time and sound, because none of the caller's actions is left to do it.
    DestroyImmediate(caller);
    kit->ads.Watch();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(happened, ElementsAre("unmute"));
}

TEST_F(AdsManagerTest, TheNoAdsProductRefusesOnlyInterstitials) {
    GameManager::noAdsPurchased = true;
    AdsManager::ShowInterstitial(Process(), "Level End");
    AdsManager::ShowInterstitialBreak(Process(), "Break");
    // An accepted request gives a haptic, so an empty list shows that both interstitials were
    // refused before that point.
    EXPECT_THAT(kit->haptics, IsEmpty());
    AdsManager::ShowRewardedAd(Process(), "Revive", {});
    EXPECT_THAT(kit->ads.requests, ElementsAre("Revive"));
}

TEST_F(AdsManagerTest, AnAdBreakWaitsItsConfiguredTime) {
    kit->remoteConfig.Set("ad_break_int_time", 2);
    StartGame();
    AdsManager::ShowInterstitialBreak(Process(), "Break", {}, Note("hidden"));
    // The configured wait is 2 seconds: nothing is requested after 1.9, and after 2.1 the ad is
    // there to be watched.
    RunSeconds(1.9f);
    EXPECT_THAT(kit->ads.requests, IsEmpty());
    RunSeconds(0.2f);
    kit->ads.Watch();
    EXPECT_THAT(happened, Contains("hidden"));
    EXPECT_THAT(kit->events, Contains("Ad Show Interstitial applovin Break"));
}

TEST_F(AdsManagerTest, RevenueIsReportedWhileTheReporterIsEnabled) {
    SceneObject& reporter = Spawn("components: {AdImpression: {}}");
    const kits::AdInfo ad{"unit", "banner", "Net", "Here", 0.25};
    kit->ads.BannerRevenuePaid.Raise("unit", ad);
    // One payment makes two reports, one for each event name below. The second payment comes while
    // the reporter is inactive and must add none.
    reporter.SetActive(false);
    kit->ads.BannerRevenuePaid.Raise("unit", ad);
    EXPECT_THAT(kit->events, ElementsAre("ad_impression AppLovin Net unit banner 0.25 USD",
                                         "AdRevenue applovin_max_sdk 0.25 USD Net unit Here"));
}

TEST_F(AdsManagerTest, TheNoAdsOfferShowsOnlyWhileItCanBeBought) {
    const SceneObject& offer = Spawn("components: {DisableOnAdsPurchased: {}}");
    RunFrames(12);
    EXPECT_FALSE(offer.IsActive());
    // Services are started only now, so the offer had to hide itself before. It must also come
    // back from being inactive, so its check cannot depend on its object being active.
    StartServices();
    RunFrames(10);
    EXPECT_TRUE(offer.IsActive());
    GameManager::noAdsPurchased = true;
    RunFrames(10);
    EXPECT_FALSE(offer.IsActive());
}

} // namespace
