/*
 * Earns coins for the owned cards in two ways, both worked out from heroesOwned. UpdateHeroData
 * sums the levels and restarts the loop that pays during play, while CheckPassiveEarning compares
 * the clock with the saved "LastSave" and offers a sum for the time between. The needle's reports
 * keep rewardCoins in step with totalEarning, until the player declines or earns the ad's reward
 * and GiveReward pays. UpdateHeroData has to run before CheckPassiveEarning, which offers nothing
 * while there are no cards.
 */
#include "screens/offers/PassiveRewardController.h"

#include "core/GameEvents.h"
#include "engine/storage/Settings.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "kits/AnalyticsKit.h"
#include "lab/wallet/Wallet.h"
#include "screens/offers/PassiveRewardView.h"
#include "screens/shared/Controls.h"
#include "screens/shared/TimingMiniGame.h"
#include "services/AdsManager.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr char LastSaveKey[] = "LastSave";
constexpr float SecondsBetweenPayments = 5;
constexpr std::chrono::minutes ShortestAbsence{10};
constexpr int MaxCoinsPerCardMinute = 5;
constexpr int GateDelayFrames = 2;

int CoinsPerMinuteAway(const HeroProgress& card) {
    return card.currentLevel >= 1 ? std::min(card.currentLevel, MaxCoinsPerCardMinute) : MaxCoinsPerCardMinute;
}

void SaveTime() {
    Settings::SetString(LastSaveKey, Clock::Format(Clock::Now()));
}

void ReportPopupPress(const std::string& control) {
    Controls::ReportPress("UIGroup/Top View Canvas/PassiveRewardView/BG/BGWindow/" + control);
}

} // namespace

void PassiveRewardController::Describe(TypeBuilder<PassiveRewardController>& type) {
    type.Required("view", &PassiveRewardController::view)
        .Field("maxMinutes", &PassiveRewardController::maxMinutes)
        .Field("multiplier", &PassiveRewardController::multiplier);
}

void PassiveRewardController::OnStart() {
    Controls::OnTap(view->btnNoThanks, *this, [this] { Decline(); });
    // Subscribed before the game starts, so that no report of the needle is missed.
    view->miniGame->OnValueChanged.Subscribe(*this, [this](float value) { OnNeedleMoved(value); });
    view->miniGame->StartGame();
    Controls::OnTap(view->multBtn, *this, [this] { Multiply(); });
}

void PassiveRewardController::OnApplicationPause(bool paused) {
    if (paused)
        SaveTimeUnlessOwed();
}

void PassiveRewardController::OnApplicationFocus(bool focused) {
    if (!focused)
        SaveTimeUnlessOwed();
}

void PassiveRewardController::OnApplicationQuit() {
    SaveTimeUnlessOwed();
}

void PassiveRewardController::SaveTimeUnlessOwed() const {
    // The offer's time away is counted from "LastSave", so it stays until the offer is paid or declined.
    if (!offerUnpaid)
        SaveTime();
}

void PassiveRewardController::UpdateHeroData(const std::vector<HeroProgress>& data) {
    heroesOwned = data;
    activeRewardRate = 0;
    for (const HeroProgress& card : heroesOwned)
        activeRewardRate = SaturatingAdd(activeRewardRate, card.currentLevel);
    // Without this, the loop of an earlier call would go on paying beside the new one.
    StopAllRoutines();
    StartRoutine(EarnForever());
}

Routine PassiveRewardController::EarnForever() {
    for (;;) {
        // The wait comes first, so calling UpdateHeroData does not itself bring a payment.
        co_await Seconds(SecondsBetweenPayments);
        Wallet::Instance->Earn(activeRewardRate, false);
    }
}

void PassiveRewardController::CheckPassiveEarning() {
    const std::optional<DateTime> lastSave = Clock::Parse(Settings::GetString(LastSaveKey));
    if (!lastSave || heroesOwned.empty())
        return;
    // Whole minutes, rounded down: 9 minutes 59 seconds count as 9 and bring no offer. A clock
    // that was set back gives a negative time, which is refused below as well.
    const auto away = std::chrono::duration_cast<std::chrono::minutes>(Clock::Now() - *lastSave);
    if (away < ShortestAbsence)
        return;

    view->Show();
    passiveRewardShown = true;
    offerUnpaid = true;
    // The cap is applied before the cast to int: with maxMinutes at 120, an absence of 300 minutes
    // pays for 120.
    CalculateReward(static_cast<int>(std::min<std::int64_t>(away.count(), maxMinutes)));
}

// For 45 minutes and cards of levels 3 and 8, perMinute is 3 + 5 = 8 and totalEarning is 360.
// rewardCoins is set here too, so it fits the new sum even before the needle reports again.
void PassiveRewardController::CalculateReward(int minutes) {
    int perMinute = 0;
    for (const HeroProgress& card : heroesOwned)
        perMinute += CoinsPerMinuteAway(card);
    totalEarning = SaturatingMultiply(minutes, perMinute);
    rewardCoins = SaturatingMultiply(totalEarning, needleMultiplier);
    view->earningTxt->SetNumber(totalEarning);
}

void PassiveRewardController::OnNeedleMoved(float value) {
    needleMultiplier = TruncateToInt(value);
    rewardCoins = SaturatingMultiply(totalEarning, needleMultiplier);
    view->earningTxt->SetText(fmt::format("${}", rewardCoins));
    view->multiPlierTxt->SetText(fmt::format("x{}", needleMultiplier));
}

void PassiveRewardController::Decline() {
    GiveReward(false);
    view->Hide();
    // PassiveRewardShown stays true for two more frames, so code that asks during this tap still
    // finds the popup up.
    Timers::AfterFrames(*this, GateDelayFrames, [this] { passiveRewardShown = false; });
    ReportPopupPress("Button No Thanks");
}

void PassiveRewardController::Multiply() {
    // The needle is stopped first because GiveReward reads rewardCoins only when the ad pays.
    view->miniGame->StopGame();
    AdsManager::ShowRewardedAd(*this, fmt::format("Bonus {}X Coins", multiplier),
                               {.onReward = [this] { GiveReward(true); }});
    GameEvents::Publish(GameEvents::MuteAll{});
    view->Hide();
    passiveRewardShown = false;
    ReportPopupPress("MultBtn");
}

// An ad pays rewardCoins, declining pays totalEarning. Saving the time after the payment starts a
// new absence, so the same minutes are not offered twice.
void PassiveRewardController::GiveReward(bool adWatched) {
    const int amount = adWatched ? rewardCoins : totalEarning;
    Wallet::Instance->Earn(amount, false);
    kits::Analytics().Coins(kits::ResourceFlow::Source, amount, "Passive_Earning");
    kits::Analytics().Design(fmt::format("RVOpportunity:PassiveReward:{}", adWatched ? "Accepted" : "Declined"));
    offerUnpaid = false;
    SaveTime();
}
