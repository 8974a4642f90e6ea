/*
 * Runs the battle screen from game events: it opens the view, counts kills, and at the end leads
 * to the victory, the invasion's crates, the revive offer or the defeat. Init has to run first, as
 * it makes the subscriptions and fetches the material config. A win passes through two stages:
 * CountWin saves it at once, and OnGameEnd shows it after a wait. Three members steer this:
 * winCounted keeps a win from counting twice and outranks a later loss, ended lets one end screen
 * open, and isInvasion selects the kind of reward.
 */
#include "screens/battle/BattleViewController.h"

#include "battle/level/BattleLabController.h"
#include "core/GameEvents.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/MaterialDatabase.h"
#include "core/progress/Core.h"
#include "core/progress/OnboardingStep.h"
#include "core/progress/PrefsManager.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/AnalyticsKit.h"
#include "kits/LocalizationKit.h"
#include "kits/PublisherKit.h"
#include "lab/headquarters/HeroHqController.h"
#include "library/ScreenJoystick.h"
#include "screens/battle/BattleView.h"
#include "screens/battle/MaterialRewards.h"
#include "screens/shared/CardProgressBar.h"
#include "screens/shared/Controls.h"
#include "services/Vibrations.h"

#include <fmt/format.h>

using namespace engine;
using namespace GameEvents;
using namespace GameSystem;
using namespace Controls;

namespace {

constexpr int GameSceneIndex = 1;
constexpr int CoinsPerKill = 10; // For each level of the headquarters.
constexpr float VignetteFadePerFrame = 0.05f;

// Seconds.
constexpr float EndDelay = 1;
constexpr float CardFillDelay = 1;
constexpr float DeclineDelay = 2.5f;

CardProgressBar CardBar(const HeroRewardView& rewardView) {
    return {rewardView.ProgressSlider(), rewardView.Progress(), rewardView.ProgressTotal(), rewardView.HeroLevel()};
}

} // namespace

void BattleViewController::Describe(TypeBuilder<BattleViewController>& type) {
    type.Required("obArms", &BattleViewController::obArms)
        .Required("obWings", &BattleViewController::obWings)
        .Required("obIceCube", &BattleViewController::obIceCube)
        .Required("obSteelBeam", &BattleViewController::obSteelBeam)
        .Required("obOptico", &BattleViewController::obOptico)
        .Required("view", &BattleViewController::view)
        .Field("specialChance", &BattleViewController::specialChance);
}

BattleView& BattleViewController::GetView() const {
    return *view;
}

// hero is unset until a win is counted or OnGameEnd runs, so call this only after one of them.
HeroData& BattleViewController::GetHero() const {
    return *hero;
}

void BattleViewController::ReturnToLab() {
    SceneLoader::Load(GameSceneIndex);
}

void BattleViewController::Init() {
    SubscribeToGameEvents();
    // CountWin dereferences this, so the database has to be in the registry by now.
    materialConfig = ConfigLibrary::Instance->GetConfigByType<MaterialDatabase>();
    enemiesKilled = 0;
    revive.Init();
}

void BattleViewController::SubscribeToGameEvents() {
    // The battle's controller counts a win in the frame of its end, so what the win gives is saved in that frame too.
    Receive<GameEnd>().Subscribe(*this, [this](const GameEnd& end) {
        if (end.isWin)
            CountWin(end.hero);
    });
    // Debounce restarts the one-second wait at each GameEnd and passes on the last, so a win at 0
    // s and a loss at 0.5 s arrive here as one loss at 1.5 s.
    Receive<GameEnd>().Debounce(EndDelay).Subscribe(*this,
                                                    [this](const GameEnd& end) { OnGameEnd(end.isWin, end.hero); });
    Receive<HeroCreated>().Subscribe(*this, [this](const HeroCreated& created) { OnHeroCreated(*created.info); });
    Receive<TransitionToBattleLab>().Subscribe(
        *this, [this](const TransitionToBattleLab& transition) { OnTransitionToBattle(transition.invasion); });
    Receive<HeroHit>().Subscribe(*this, [this] { OnHeroHit(); });
    Receive<EnemyDeath>().Subscribe(*this, [this] { OnEnemyDeath(); });
}

void BattleViewController::OnTransitionToBattle(bool invasion) {
    isInvasion = invasion;
    Show(view->Holder());
    Show(view->TransitionHolder());
    if (!Core::IsObDone())
        ShowMoveHint();
}

void BattleViewController::ShowMoveHint() {
    Show(view->ObHolder());
    Show(view->ObHand());
    BattleLabController::Instance->Joystick()->Press.Subscribe(*this, [this](const Vec2&) {
        Hide(view->ObHolder());
        Hide(view->ObHand());
        Show(view->ObTips());
    });
}

void BattleViewController::OnHeroCreated(const HeroData& info) {
    view->HeroImage()->SetSprite(info.TransitionSpr());
    view->HeroReward().HeroCard()->SetSprite(info.HeroCard());
    view->HeroReward().HeroName()->SetText(info.DisplayName());
}

void BattleViewController::OnHeroHit() {
    view->HitVignette()->SetAlpha(1);
    StartRoutine(FadeVignette());
}

Routine BattleViewController::FadeVignette() {
    // Steps of 0.05 down from 1 take about 20 frames, a third of a second at 60 frames a second.
    for (const Ref<CanvasGroup> vignette = view->HitVignette(); vignette->Alpha() > 0;) {
        vignette->SetAlpha(vignette->Alpha() - VignetteFadePerFrame);
        co_await NextFrame();
    }
}

int BattleViewController::BaseCoins() const {
    // Seven kills at headquarters level 3 give 7 x 10 x 3 = 210 coins.
    return SaturatingMultiply(PrefsManager::GetCurrentHQLevel(), SaturatingMultiply(enemiesKilled, CoinsPerKill));
}

void BattleViewController::OnEnemyDeath() {
    ++enemiesKilled;
    // Until the victory shows the coins, a late kill still adds to them.
    if (victory.OwesCoins() && !HasEnded())
        victory.OweCoins(BaseCoins());
}

// Runs at the event and again from ActivateWin or ActivateInvasionWin. The second call returns at
// winCounted, while a win that reached those methods without the event is still saved here.
void BattleViewController::CountWin(Ref<HeroData> battleHero) {
    if (winCounted || HasEnded())
        return;
    winCounted = true;
    hero = battleHero;
    if (isInvasion) {
        crates.CountWin(obOptico);
        return;
    }
    victory.OweCoins(BaseCoins());
    // Tested before AdvanceOnboarding raises the step, so the last guided win still follows the
    // onboarding and gives no random materials.
    if (Core::IsObDone())
        MaterialRewards::WinRandom(*view, *materialConfig);
    else
        AdvanceOnboarding();
    victory.CountWin();
}

void BattleViewController::OnGameEnd(bool isWin, Ref<HeroData> battleHero) {
    // Drops a GameEnd that was still waiting when an end screen opened.
    if (HasEnded())
        return;
    hero = battleHero;
    // A counted win is saved already, so a loss that follows it within the wait is shown as that win.
    if (isWin || winCounted)
        ShowWin();
    else if (revive.IsUsed())
        ActivateLose();
    else
        ActivateRevive(true);
}

void BattleViewController::ShowWin() {
    if (isInvasion)
        ActivateInvasionWin(false);
    else
        ActivateWin(BaseCoins());
}

void BattleViewController::ActivateRevive(bool state) {
    if (state)
        revive.Open();
    else
        revive.Close();
}

void BattleViewController::DismissRevive() {
    Vibrations::LightVibration();
    ActivateRevive(false);
    ActivateLose();
}

// Closes the revive offer on the way to an end screen, then takes the right to open one. Callers
// stop on false, so call it only when a screen is about to open; HasEnded asks without taking.
// After DismissRevive it closes the offer a second time.
bool BattleViewController::EndBattle() {
    revive.Close();
    return ended.Take();
}

void BattleViewController::ActivateLose() {
    // A win counted while the revive offer showed is saved already, so the offer's end shows that win.
    if (winCounted)
        return ShowWin();
    if (!EndBattle())
        return;
    Show(view->LoseToast());
    // Comes after the EndBattle test, so one battle cannot raise the invasion counters twice.
    RecordDefeat();
    OnTap(view->LoseNext(), *this, &ReturnToLab);
}

void BattleViewController::RecordDefeat() const {
    // A lost invasion counts as cleared, or its offer would come straight back.
    const int level = isInvasion ? PrefsManager::IncreaseTotalClearedLevels() : PrefsManager::GetTotalClearedLevels();
    const int attempt =
        isInvasion ? PrefsManager::IncreaseFailedInvasionCount() : PrefsManager::GetFailedInvasionCount();
    kits::Publisher().LevelFail({level, attempt});
    // The level is padded to two digits: 7 becomes Level07, and 123 stays Level123.
    kits::Analytics().Progression(kits::ProgressionStatus::Fail, EnumName(HeroHqController::CurrentHqType()),
                                  fmt::format("Level{:02}", level));
}

void BattleViewController::ActivateWin(int coins) {
    CountWin(hero);
    if (EndBattle())
        victory.Open(coins);
}

void BattleViewController::AdvanceOnboarding() {
    // Read before the increase, so the tests below match the step just won. Other steps advance
    // without materials.
    const int step = PrefsManager::GetObStep();
    PrefsManager::IncreaseObStep();
    if (step == OnboardingStep::FirstFusion) {
        MaterialRewards::Win(*view, *materialConfig, *obArms, *obIceCube);
    } else if (step == OnboardingStep::SecondFusion) {
        MaterialRewards::Win(*view, *materialConfig, *obWings, *obSteelBeam);
        kits::Publisher().FeatureUnlocked("invasion", "game_feature");
    }
}

void BattleViewController::ActivateInvasionWin(bool isExtra) {
    if (!isExtra)
        CountWin(hero);
    // An extra crate opens when the battle has already ended, so it must not depend on EndBattle;
    // the short circuit skips that call.
    if (isExtra || EndBattle())
        crates.Open(isExtra);
}

void BattleViewController::GrantHeroRequiredMaterials(const HeroData& info) {
    PrefsManager::UnlockRequiredMaterials(info);
}

void BattleViewController::SetUICardProgress(const HeroData& heroReward, const HeroRewardView& rewardView) {
    // ShowCard runs first, as the argument: it draws the card and returns the progress from which
    // the fill starts.
    FillCard(rewardView, ShowCard(heroReward, rewardView));
}

HeroProgress BattleViewController::ShowCard(const HeroData& heroReward, const HeroRewardView& rewardView) const {
    // Ownership is read at this moment, so a hero saved as owned beforehand is labelled
    // HERO_UPGRADE, not NEW_HERO.
    const bool owned = PrefsManager::IsHeroOwned(heroReward);
    rewardView.HeroProgressStatus()->SetText(kits::Localized(owned ? "HERO_UPGRADE" : "NEW_HERO"));
    rewardView.HeroCard()->SetSprite(heroReward.HeroCard());
    rewardView.HeroName()->SetText(heroReward.DisplayName());
    return CardBar(rewardView).Show(heroReward);
}

void BattleViewController::FillCard(const HeroRewardView& rewardView, const HeroProgress& before) {
    cardFill.Stop(); // Both crates use one card.
    // Kept so that the next fill can stop this one.
    cardFill = CardBar(rewardView).Fill(*this, before, CardFillDelay);
}

// btn is taken by value because the routine goes on after the call that started it has returned.
Routine BattleViewController::ActivateNoThanks(Ref<SceneObject> btn) {
    co_await Seconds(DeclineDelay);
    // Tested after the 2.5 seconds, so an ad reward received during the wait keeps the button
    // hidden.
    Show(btn, !victory.ReceivedAdReward());
}
