/*
 * Runs full-screen test ads through a queue whose front is the ad under way. Request adds an ad,
 * Begin shows or fails it, Update counts the open card down, and CloseCard posts the reward and
 * the ending, after which the next ad begins. Signals and callbacks are raised from posted
 * answers, not within the request.
 */
#include "kits/local/LocalAds.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace kits {

namespace {
/// A test ad earns nothing.
AdInfo TestAd(const std::string& format, const std::string& placement) {
    return {.adUnitId = "test_" + format, .format = format, .network = "Local", .placement = placement, .revenue = 0};
}
} // namespace

void LocalAds::ShowRewarded(const std::string& placement, Callback onReward, Callback onClosed) {
    Request({.rewarded = true,
             .info = TestAd("rewarded", placement),
             .onReward = std::move(onReward),
             .onClosed = std::move(onClosed)});
}

void LocalAds::ShowInterstitial(const std::string& placement, Callback onClosed) {
    Request({.info = TestAd("interstitial", placement), .onClosed = std::move(onClosed)});
}

void LocalAds::ShowBanner() {
    // A banner that is already open counts no second impression; one that was hidden and is shown
    // again does.
    if (banner.IsOpen())
        return;
    banner.Open();
    answers.Post([this] { mediation.RecordImpression(mediation.BannerRevenuePaid, TestAd("banner", "")); });
}

void LocalAds::Update() {
    if (!card.IsOpen())
        return;
    secondsLeft = std::max(0.0f, secondsLeft - engine::Time::RealDelta());
    ShowCountdown();
}

void LocalAds::Request(Ad ad) {
    // At most one rewarded ad and one interstitial are queued. A stalled ad never enters the
    // queue, so it does not block the next request of its format.
    if (std::ranges::count(ads, ad.rewarded, &Ad::rewarded) > 0)
        return;
    ad.fate = nextFate();
    if (ad.fate == AdFate::Stalls)
        return;
    ads.push_back(std::move(ad));
    if (ads.size() == 1)
        answers.Post([this] { Begin(); });
}

void LocalAds::Begin() {
    const Ad ad = ads.front();
    if (ad.fate == AdFate::Fails) {
        // The ad leaves the queue first, so that a handler may ask for the same format again at
        // once without being dropped. This is why Begin works on a copy.
        EndAndBeginNext();
        CallbacksOf(ad).DisplayFailed.Raise(ad.info, {AdErrorCode::NoFill, "there is no ad to show"});
        return;
    }
    OpenCard();
    CallbacksOf(ad).Displayed.Raise(ad.info);
    mediation.RecordImpression(CallbacksOf(ad).RevenuePaid, ad.info);
    if (ad.fate == AdFate::Clicked)
        Click();
}

void LocalAds::OpenCard() {
    secondsLeft = AdSeconds;
    card.Open();
    card.OnTap("AdClick", [this] { Click(); });
    card.OnTap("AdClose", [this] { CloseCard(); });
    card.OnTap("AdContinue", [this] { CloseCard(); });
    ShowCountdown();
}

void LocalAds::ShowCountdown() const {
    const bool finished = secondsLeft <= 0;
    card.Show("Countdown", !finished);
    card.Show("AdContinue", finished);
    card.Show("RewardHint", ads.front().rewarded && !finished);
    card.Show("RewardEarned", ads.front().rewarded && finished);
    // Rounded up: with 2.4 seconds left the card reads 3 and the ring is filled to 0.8, and 0
    // appears only when the countdown is over.
    card.SetText("Countdown/Seconds", std::to_string(engine::RoundToInt(std::ceil(secondsLeft))));
    card.SetFill("Countdown/Ring", secondsLeft / AdSeconds);
}

void LocalAds::Click() {
    answers.Post([this, ad = ads.front()] { CallbacksOf(ad).Clicked.Raise(ad.info); });
}

void LocalAds::CloseCard() {
    card.Close();
    const Ad ad = ads.front();
    // Judged now, since the next card resets secondsLeft. The reward is posted ahead of the
    // ending.
    if (ad.rewarded && secondsLeft <= 0) {
        answers.Post([this, ad] {
            mediation.Rewarded.RewardReceived.Raise(ad.info, {"reward", 1});
            if (ad.onReward)
                ad.onReward();
        });
    }
    answers.Post([this, ad] {
        EndAndBeginNext();
        CallbacksOf(ad).Hidden.Raise(ad.info);
        if (ad.onClosed)
            ad.onClosed();
    });
}

void LocalAds::EndAndBeginNext() {
    ads.pop_front();
    if (!ads.empty())
        answers.Post([this] { Begin(); });
}

} // namespace kits
