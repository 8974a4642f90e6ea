/*
 * Plays the toast that follows a card upgrade. Show starts a sequence that empties the bar,
 * switches to the new level, and fills the bar with the cards left over. The continue button
 * appears only at the end, and a tap on it hides the toast.
 */
#include "lab/cards/UpgradeToastView.h"

#include "core/config/HeroData.h"
#include "engine/animation/Animator.h"
#include "engine/math/Ease.h"
#include "engine/time/Blend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Used for emptying and for filling, so a full sequence takes 1 + 0.5 + 1 + 1 = 3.5 seconds, or
// 2.5 when no cards are left.
constexpr float BarSeconds = 1;
constexpr float SecondsBeforeBadge = 0.5f;
constexpr float SecondsAfterBadge = 1;

} // namespace

void UpgradeToastView::Describe(TypeBuilder<UpgradeToastView>& type) {
    type.Required("heroName", &UpgradeToastView::heroName)
        .Required("heroIcon", &UpgradeToastView::heroIcon)
        .Required("progressSlider", &UpgradeToastView::progressSlider)
        .Required("level", &UpgradeToastView::level)
        .Required("progress", &UpgradeToastView::progress)
        .Required("progressTotal", &UpgradeToastView::progressTotal)
        .Required("continueButton", &UpgradeToastView::continueButton)
        .Field("cardIcon", &UpgradeToastView::cardIcon)
        .Field("levelBadge", &UpgradeToastView::levelBadge);
}

void UpgradeToastView::OnCreate() {
    continueButton->GetObject().SetActive(false);
    continueButton->onClick.Subscribe(*this, [this] { GetObject().SetActive(false); });
}

void UpgradeToastView::SetHero(const HeroData& hero) {
    heroIcon->SetSprite(hero.HeroCard());
    heroName->SetText(hero.DisplayName());
}

// Expects the record from before the upgrade. A running sequence is stopped first, as two would
// write to the same widgets.
void UpgradeToastView::Show(HeroProgress before) {
    GetObject().SetActive(true);
    StopAllRoutines();
    StartRoutine(PlayToastSequence(before));
}

// Takes the record by value, because the routine lives on after Show has returned.
Routine UpgradeToastView::PlayToastSequence(HeroProgress before) {
    continueButton->GetObject().SetActive(false);
    level->SetNumber(before.currentLevel);
    co_await DrainProgressSlider(before);
    const HeroProgress after = before.Upgraded();
    co_await LevelBadgeUpgradeAnimation(after);
    // With no cards left, the bar stays at the zero set by the badge step.
    if (after.progress > 0)
        co_await FillProgressSlider(after);
    continueButton->GetObject().SetActive(true);
}

// Starts from a full bar even if there are surplus cards. The count is rounded up: of 5 cards,
// half a bar shows 3, and 0 appears only when the bar is empty.
Routine UpgradeToastView::DrainProgressSlider(HeroProgress before) {
    const int needed = before.CardsNeeded();
    co_await Blend(BarSeconds, [&](float t) {
        const float left = 1 - Eased(Ease::Smooth, t);
        ShowBar(left, TruncateToInt(std::ceil(static_cast<double>(left) * needed)), needed);
    });
}

Routine UpgradeToastView::LevelBadgeUpgradeAnimation(HeroProgress after) {
    co_await Seconds(SecondsBeforeBadge);
    level->SetNumber(after.currentLevel);
    // The number of cards needed changes together with the level.
    ShowBar(0, 0, after.CardsNeeded());
    co_await Seconds(SecondsAfterBadge);
}

// Rounds down, so the full count appears only at the end: of 3 cards, half the way shows 1.
Routine UpgradeToastView::FillProgressSlider(HeroProgress after) {
    co_await Blend(BarSeconds, [&](float t) {
        const float share = Eased(Ease::Smooth, t);
        ShowBar(share * after.Fill(), FloorToInt(static_cast<double>(share) * after.progress), after.CardsNeeded());
    });
}

void UpgradeToastView::ShowBar(float fill, int cards, int cardsNeeded) {
    progressSlider->SetValue(fill);
    progress->SetNumber(cards);
    progressTotal->SetNumber(cardsNeeded);
}
