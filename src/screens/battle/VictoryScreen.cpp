/*
 * Pays a won battle's coins, either as they are or multiplied by a timing game for an ad.
 * `CountWin` comes before `Open`, which fills the card and reports the level from what it kept.
 * While the needle moves, `rewardCoins` follows it and `coins` stays the base. `Decline` and
 * `GiveCoinReward` compete for the same `payment`, so the first one pays and the other does
 * nothing. The coins stay owed in the save until then.
 */
#include "screens/battle/VictoryScreen.h"

#include "battle/level/BattleLabController.h"
#include "core/GameEvents.h"
#include "core/config/HeroData.h"
#include "core/progress/OwedRewards.h"
#include "core/progress/PrefsManager.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "kits/AnalyticsKit.h"
#include "kits/PublisherKit.h"
#include "lab/headquarters/HeroHqController.h"
#include "lab/wallet/Wallet.h"
#include "library/ScreenJoystick.h"
#include "screens/battle/BattleView.h"
#include "screens/battle/BattleViewController.h"
#include "screens/shared/Controls.h"
#include "screens/shared/TimingMiniGame.h"
#include "services/AdsManager.h"
#include "services/Vibrations.h"

#include <fmt/format.h>

using namespace engine;
using namespace GameSystem;
using namespace Controls;

namespace {

// Frames, not seconds, so the delay depends on the frame rate: half a second at 60 frames a
// second.
constexpr int PanelDelayFrames = 30;
constexpr std::size_t MaxFlyingCoins = 1000;
constexpr float FinalPull = 0.5f; // The share of its way that a coin covers in the last frame of its life.

void ReportCoins(int amount) {
    kits::Analytics().Coins(kits::ResourceFlow::Source, amount, "End_Game_Reward");
}

} // namespace

void VictoryScreen::Open(int baseCoins) {
    const BattleView& view = screen.GetView();
    OweCoins(baseCoins);
    // Subscribed before the game starts, so that its first value is not missed.
    view.MiniGame()->OnValueChanged.Subscribe(screen, [this](float value) { OnNeedleMoved(value); });
    view.MiniGame()->StartGame();
    view.CoinRewardTxt()->SetNumber(coins);
    Timers::AfterFrames(screen, PanelDelayFrames, [panel = view.WinToast()] { Show(panel); });

    screen.FillCard(view.HeroReward(), cardBefore);
    RecordVictory();
    Vibrations::SuccessVibration();

    Hide(view.NoThanksNormalBtn());
    OnTap(view.NoThanksNormalBtn(), screen, [this] { Decline(); });
    Show(view.CoinRvBtn());
    OnTap(view.CoinRvBtn(), screen, [this] { AskForAd(); });
    screen.StartRoutine(screen.ActivateNoThanks(view.NoThanksNormalBtn()->GetObject()));
}

void VictoryScreen::OweCoins(int baseCoins) {
    // Once the coins are paid, owing them again would make the next start pay them a second time.
    if (IsPaid())
        return;
    coins = baseCoins;
    coinsOwed = true;
    OwedRewards::OweCoins(coins);
}

void VictoryScreen::CountWin() {
    // Read before the update is published, because `FillCard` later needs the card as it was
    // before the grant.
    cardBefore = screen.ShowCard(screen.GetHero(), screen.GetView().HeroReward());
    GameEvents::Publish(GameEvents::HeroProgressUpdate{screen.GetHero()});
    clearedLevels = PrefsManager::IncreaseTotalClearedLevels();
}

void VictoryScreen::RecordVictory() const {
    kits::Analytics().Progression(kits::ProgressionStatus::Complete, EnumName(HeroHqController::CurrentHqType()),
                                  fmt::format("Level{:02}", SaturatingAdd(clearedLevels, 1)),
                                  std::to_string(rewardCoins));
    kits::Publisher().LevelComplete({clearedLevels, 0, {{"UsedHero", screen.GetHero().DisplayName()}}});
}

void VictoryScreen::OnNeedleMoved(float value) {
    if (const auto joystick = BattleLabController::Instance->Joystick(); joystick->IsActiveAndEnabled())
        joystick->Deactivate();

    const BattleView& view = screen.GetView();
    // The fraction is dropped: with 120 base coins, a value of 2.7 gives "x2" and 240 coins. The
    // product stops at the integer limit instead of wrapping.
    const int multiplier = TruncateToInt(value);
    rewardCoins = SaturatingMultiply(coins, multiplier);
    for (const Ref<Text>& label : {view.CoinMultipliedTxt(), view.CoinMultipliedFreeTxt()})
        label->SetNumber(rewardCoins);
    for (const Ref<Text>& label : {view.CoinMultiplierTxt(), view.CoinMultiplierFreeTxt()})
        label->SetText(fmt::format("x{}", multiplier));
}

// Pays the base coins whatever the needle shows, and clears the debt in the same call, so that the
// save does not hold both the payment and the debt.
void VictoryScreen::Decline() {
    if (!payment.Take())
        return;
    Vibrations::LightVibration();
    Wallet::Instance->Earn(coins, false);
    OwedRewards::ClearCoins();
    kits::Analytics().Design("RVOpportunity:WinMiniGame:Declined");
    ReportCoins(coins);
    BattleViewController::ReturnToLab();
}

void VictoryScreen::AskForAd() {
    const BattleView& view = screen.GetView();
    kits::Analytics().Design("RVOpportunity:WinMiniGame:Accepted");
    Vibrations::LightVibration();
    // A stop without a multiplier counts as one, so the ad then pays the base coins and the labels
    // say so. Otherwise `rewardCoins` keeps the needle's last value.
    if (view.MiniGame()->StopGame() == TimingMiniGame::NoMultiplier)
        OnNeedleMoved(1);
    view.CoinRewardTxt()->SetNumber(rewardCoins);
    // `payment` is not taken until the reward arrives, so after an ad that pays nothing the player
    // can still decline and get the base coins.
    AdsManager::ShowRewardedAd(screen, "Bonus 2X Coins", {.onReward = [this] { GiveCoinReward(); }});
}

void VictoryScreen::GiveCoinReward() {
    if (!payment.Take())
        return;
    recievedRVReward = true;
    // Pays what `rewardCoins` held when the needle stopped; the debt is cleared right after it, so
    // the next start does not add the base coins.
    MultiplyCoins();
    OwedRewards::ClearCoins();

    const BattleView& view = screen.GetView();
    Hide(view.NoThanksNormalBtn());
    Show(view.WinNextBtn());
    Hide(view.CoinRvBtn());
    OnTap(view.WinNextBtn(), screen, [] {
        Vibrations::LightVibration();
        BattleViewController::ReturnToLab();
    });

    Show(view.GetParticleSystem());
    view.GetParticleSystem()->Play();
    screen.StartRoutine(FlyCoins());
}

// Does not check `payment` itself; `GiveCoinReward` takes it before calling.
void VictoryScreen::MultiplyCoins() const {
    ReportCoins(rewardCoins);
    Wallet::Instance->Earn(rewardCoins, false);
}

// Steers live particles to the target by rewriting their positions each frame, and ends when none
// are left.
Routine VictoryScreen::FlyCoins() const {
    const Ref<ParticleSystem> system = screen.GetView().GetParticleSystem();
    const Vec3 target = screen.GetView().ParticleTarget()->Position();
    std::vector<Particle> particles(MaxFlyingCoins);
    // The system may not have emitted anything yet, and the loop below would take an empty first
    // frame for the end.
    while (system->GetParticles(particles) == 0)
        co_await NextFrame();

    while (const int count = system->GetParticles(particles)) {
        const std::span live(particles.data(), static_cast<std::size_t>(count));
        // The pull grows with age: none at birth, 0.25 of the remaining way at half its life, and
        // close to 0.5 at the end. Coins therefore burst outwards first and are then drawn in.
        for (Particle& coin : live)
            coin.position = Lerp(coin.position, target, FinalPull * (1 - coin.remainingLifetime / coin.startLifetime));
        // The loop changed copies in the buffer, so they must be written back for the coins to
        // move.
        system->SetParticles(live);
        co_await NextFrame();
    }
}
