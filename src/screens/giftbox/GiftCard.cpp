/*
 * Runs one card from deal to payout: `AssignReward` draws the reward and hooks up both buttons,
 * and a tap leads to a free claim or to an ad. Both ways meet at `awarded`, which lets the action
 * run once, and then at `AfterAward`.
 */
#include "screens/giftbox/GiftCard.h"

#include "engine/time/Timers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/AnalyticsKit.h"
#include "library/Collections.h"
#include "screens/giftbox/GiftBoxController.h"
#include "screens/shared/Controls.h"
#include "screens/shared/HeroPool.h"
#include "services/AdsManager.h"
#include "services/Vibrations.h"

#include <fmt/format.h>

using namespace engine;
using namespace Controls;

namespace {

// For each level of the headquarters.
constexpr int MinCoins = 100;
constexpr int MaxCoins = 200;

constexpr float ContinueDelay = 1; // Seconds.

} // namespace

GiftCard::GiftCard(const Widgets& widgets, GiftBoxController& controller) : widgets(widgets), controller(controller) {}

void GiftCard::AssignReward(const Action& action, GiftRewardType rewardType) {
    if (rewardType == GiftRewardType::Coins) {
        // A roll of 150 at level 3 gives 450 coins. The multiplication saturates, so a huge level
        // cannot wrap the amount round.
        coinsToEarn = SaturatingMultiply(Random::Range(MinCoins, MaxCoins + 1), GiftBoxController::battleLabLevel);
        ShowAmount(std::to_string(coinsToEarn));
    } else if (rewardType == GiftRewardType::Hero) {
        // The pool must not be empty here; `GiftBoxController::Deal` turns the reward into coins
        // if it is.
        heroToReward = KestroLibrary::Collections::RandomItem(HeroPool::OfCurrentHq());
    }
    // Each handler owns the card through a shared pointer until `RemoveAllListeners` clears it.
    OnTap(widgets.btnRv, *controller, std::bind_front(&GiftCard::ClaimForAd, shared_from_this(), action, rewardType));
    OnTap(widgets.btnFree, *controller,
          std::bind_front(&GiftCard::ClaimForFree, shared_from_this(), action, rewardType));
}

void GiftCard::ClaimForFree(const Action& action, GiftRewardType type) {
    // Taken before the action, so a repeated tap pays nothing, and before `ToggleFreeButtons`,
    // which would otherwise offer this card again for an ad.
    if (!awarded.Take())
        return;
    Vibrations::SelectionVibration();
    action(*this, type);
    Hide(widgets.btnRv);
    AfterAward(widgets.btnFree, type, true);
    GiftBoxController::ToggleFreeButtons();
}

void GiftCard::ClaimForAd(const Action& action, GiftRewardType type) {
    Vibrations::SelectionVibration();
    // The card is marked as claimed when the reward arrives, not at the tap, so an ad that brings
    // no reward leaves it open to claim.
    const auto pay = [card = shared_from_this(), action, type] {
        if (!card->awarded.Take())
            return;
        action(*card, type);
        card->AfterAward(card->widgets.btnRv, type, false);
    };
    AdsManager::ShowRewardedAd(*controller, "Gift Box Reward", {.onReward = pay});
}

void GiftCard::AfterAward(Ref<Button> btn, GiftRewardType type, bool wasFree) {
    Hide(btn);
    // A free coins card reports `FreeCrateReward:CrateReward:Coins:Accepted`; after an ad the
    // first part is `RVOpportunity`.
    kits::Analytics().Design(
        fmt::format("{}:CrateReward:{}:Accepted", wasFree ? "FreeCrateReward" : "RVOpportunity", EnumName(type)));
    OnAwarded.Raise();
    Timers::After(*controller, ContinueDelay, [box = controller] { box->ToggleContinueButton(true); });
}

void GiftCard::RemoveAllListeners() {
    widgets.btnFree->onClick.Clear();
    widgets.btnRv->onClick.Clear();
}

void GiftCard::ShowFace(Ref<Sprite> sprite, const std::string& caption) {
    widgets.icon->SetSprite(sprite);
    if (widgets.caption)
        widgets.caption->SetText(caption);
}

void GiftCard::ShowAmount(const std::string& amount) {
    // Does nothing if the icon has no text below it.
    if (Text* text = widgets.icon->GetInChildren<Text>(true))
        text->SetText(amount);
}

void GiftCard::OfferForFree() {
    Show(widgets.btnFree);
    Hide(widgets.btnRv);
}

void GiftCard::OfferForAd() {
    Hide(widgets.btnFree);
    Show(widgets.btnRv, !awarded.IsTaken());
}

void GiftCard::ShowSlot(bool shown) {
    // Hides the whole slot through the parent, whatever state the buttons themselves are in.
    widgets.btnFree->GetObject().Parent()->SetActive(shown);
}
