/*
 * Turns an `ActivateGiftBox` event into an open box: it makes three fresh cards, deals the event's
 * reward types onto them and shows the holder. A claimed card calls back into one of the
 * `Button...Reward` methods, which `rewardActionDict` picks by type, while `rewardTypeBuffMaps`
 * supplies the type's look and buff. The cards live in one shared list outside the controller, so
 * the static `ToggleFreeButtons` can reach them too. A claim brings back the Continue button, and
 * closing puts the widgets back for the next opening.
 */
#include "screens/giftbox/GiftBoxController.h"

#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/buffs/BuffManager.h"
#include "battle/world/Pickup.h"
#include "core/GameEvents.h"
#include "core/config/BuffDatabase.h"
#include "core/config/ConfigLibrary.h"
#include "core/localization/StringKeys.h"
#include "core/progress/PrefsManager.h"
#include "engine/base/PerRun.h"
#include "engine/render/Sprite.h"
#include "kits/LocalizationKit.h"
#include "lab/wallet/Wallet.h"
#include "library/Collections.h"
#include "screens/giftbox/GiftBoxView.h"
#include "screens/shared/Controls.h"
#include "screens/shared/HeroPool.h"
#include "services/Vibrations.h"

using namespace engine;
using namespace GameSystem;
using namespace Controls;

namespace {

constexpr int BoostedCoinValue = 2;

/// The cards of the latest opening.
std::vector<std::shared_ptr<GiftCard>>& SelectionComposites() {
    return PerRun<std::vector<std::shared_ptr<GiftCard>>>();
}

} // namespace

void GiftBoxController::RewardBuffInfoMap::Describe(TypeBuilder<RewardBuffInfoMap>& type) {
    type.Required("rewardType", &RewardBuffInfoMap::rewardType)
        .Field("sprite", &RewardBuffInfoMap::sprite)
        .Field("buffId", &RewardBuffInfoMap::buffId)
        .Field("caption", &RewardBuffInfoMap::caption)
        .CheckedBy(StringKeys::Require);
}

void GiftBoxController::Describe(TypeBuilder<GiftBoxController>& type) {
    // The buff maps are not marked as required, and `FindInfo` copes with a type that has no
    // entry. The last two fields are static, so they are passed directly and not as member
    // pointers.
    type.Required("view", &GiftBoxController::view)
        .Required("defaultCardImg", &GiftBoxController::defaultCardImg)
        .Required("spriteCoin", &GiftBoxController::spriteCoin)
        .Field("rewardTypeBuffMaps", &GiftBoxController::rewardTypeBuffMaps)
        .ClassField("levelsCleared", levelsCleared)
        .ClassField("battleLabLevel", battleLabLevel);
}

void GiftBoxController::OnStart() {
    // Filled before the subscription below, because `Deal` looks types up with `at`, which throws
    // on a missing key. The two power-ups share one method, which tells them apart by the type it
    // is given.
    rewardActionDict = {{RewardType::Hero, &GiftBoxController::ButtonHeroReward},
                        {RewardType::Coins, &GiftBoxController::ButtonCoinsReward},
                        {RewardType::CoinBoost, &GiftBoxController::ButtonCoinBoostReward},
                        {RewardType::RestoreHealth, &GiftBoxController::ButtonRestoreHealthReward},
                        {RewardType::SpeedBoost, &GiftBoxController::ButtonPowerupReward},
                        {RewardType::DamageBoost, &GiftBoxController::ButtonPowerupReward}};
    GameEvents::Receive<GameEvents::ActivateGiftBox>().Subscribe(
        *this, [this](const GameEvents::ActivateGiftBox& box) { OnActivateGiftBox(box.RewardTypes, box.revealCards); });
}

void GiftBoxController::OnActivateGiftBox(const std::vector<RewardType>& RewardTypes, bool /*revealCards*/) {
    // A second crate would otherwise deal new cards over rewards that are still unclaimed.
    if (view->Holder()->IsActiveSelf())
        return;
    MakeCards();
    // Has to be set before the deal, since a card multiplies its coins by this level.
    battleLabLevel = PrefsManager::GetCurrentHQLevel();
    levelsCleared = PrefsManager::GetTotalClearedLevels();

    Show(view->Holder());
    OnTap(view->ContinueBtn(), *this, [this] { CloseWindow(); });
    // With no rewards there is nothing to claim, so the player can leave at once. Otherwise the
    // button stays hidden until `GiftCard::AfterAward` brings it back.
    ToggleContinueButton(RewardTypes.empty());

    auto& cards = SelectionComposites();
    // Shuffling the cards spreads the rewards over random slots. With two reward types, the first
    // two cards after the shuffle are dealt, and the slot of the third is hidden wherever it sits
    // on the screen.
    KestroLibrary::Collections::Shuffle(cards);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->ShowSlot(i < RewardTypes.size());
        if (i < RewardTypes.size())
            Deal(*cards[i], RewardTypes[i]);
    }
    revealCards = true;
}

void GiftBoxController::MakeCards() {
    const auto make = [this](const GiftCard::Widgets& widgets) { return std::make_shared<GiftCard>(widgets, *this); };
    // The cards must be held by shared pointers, because `AssignReward` calls `shared_from_this`.
    // Replacing the list lets go of the old cards, though one that awaits its ad lives on in the
    // ad's callback.
    SelectionComposites() = {make({view->GiftRvBtn1(), view->GiftBtn1(), view->GiftCard1(), view->GiftCaption1()}),
                             make({view->GiftRvBtn2(), view->GiftBtn2(), view->GiftCard2(), view->GiftCaption2()}),
                             make({view->GiftRvBtn3(), view->GiftBtn3(), view->GiftCard3(), view->GiftCaption3()})};
}

void GiftBoxController::Deal(GiftCard& card, RewardType type) {
    // An empty pool has no hero to draw, so the card gives coins instead. The swap comes first so
    // that the action, the caption and the reported type all follow it.
    if (type == RewardType::Hero && HeroPool::OfCurrentHq().empty())
        type = RewardType::Coins;
    card.AssignReward(std::bind_front(rewardActionDict.at(type), this), type);

    const RewardBuffInfoMap* info = FindInfo(type);
    const std::string caption = info ? kits::Localized(info->caption) : "";
    // Relies on what `AssignReward` has just drawn: a hero or an amount of coins. A power-up has
    // neither, so it takes the sprite of its entry.
    if (const Ref<HeroData> hero = card.HeroToReward())
        card.ShowFace(hero->HeroCard(), hero->DisplayName());
    else if (card.CoinsToEarn() > 0)
        card.ShowFace(spriteCoin, caption);
    else
        card.ShowFace(info ? info->sprite : defaultCardImg, caption);
}

// Returns the first entry of the type, or null if there is none. The pointer leads into
// `rewardTypeBuffMaps`, so it holds only while that vector stays unchanged.
const GiftBoxController::RewardBuffInfoMap* GiftBoxController::FindInfo(RewardType type) const {
    const auto info = std::ranges::find(rewardTypeBuffMaps, type, &RewardBuffInfoMap::rewardType);
    return info != rewardTypeBuffMaps.end() ? &*info : nullptr;
}

void GiftBoxController::CloseWindow() {
    Vibrations::SelectionVibration();
    ToggleContinueButton(false);
    // Opening does not put the free buttons back, so the next box depends on this reset.
    ResetButtons();
    ResetCardImages();
    revealCards = false;
    // Also frees the buttons' hold on the cards. The callback of an ad that was already asked for
    // is not a listener, so it stays in place.
    for (const auto& card : SelectionComposites())
        card->RemoveAllListeners();
    Hide(view->Holder());
    GameEvents::Publish(GameEvents::CloseGiftBox{});
}

// The card that was just claimed is in the list as well, but `OfferForAd` keeps its ad button
// hidden.
void GiftBoxController::ToggleFreeButtons() {
    for (const auto& card : SelectionComposites())
        card->OfferForAd();
}

void GiftBoxController::ResetButtons() {
    for (const auto& card : SelectionComposites())
        card->OfferForFree();
}

void GiftBoxController::ResetCardImages() {
    for (const auto& card : SelectionComposites()) {
        card->ShowFace(defaultCardImg, "");
        // Only a coins card writes an amount when dealt, so an old number would otherwise stay on
        // the card when it next holds another reward.
        card->ShowAmount("");
    }
}

void GiftBoxController::ToggleContinueButton(bool state) {
    Show(view->ContinueBtn(), state);
}

void GiftBoxController::ButtonHeroReward(const GiftCard& card, RewardType /*type*/) {
    GameEvents::Publish(GameEvents::HeroProgressUpdate{card.HeroToReward()});
}

void GiftBoxController::ButtonCoinsReward(const GiftCard& card, RewardType /*type*/) {
    // The amount was fixed when the card was dealt, so it matches the number drawn on the card.
    Wallet::Instance->Earn(card.CoinsToEarn(), false);
}

void GiftBoxController::ButtonCoinBoostReward(const GiftCard& /*card*/, RewardType /*type*/) {
    // Assigned, not multiplied, so a second boost leaves the multiplier at 2.
    Pickup::CoinMultiplier = BoostedCoinValue;
}

void GiftBoxController::ButtonRestoreHealthReward(const GiftCard& /*card*/, RewardType /*type*/) {
    Player::Instance->ActorHero()->ResetHealth();
}

// Goes from the type to its entry, and from the entry's `buffId` to the buff in the database. If
// either step finds nothing, no buff is applied.
void GiftBoxController::ButtonPowerupReward(const GiftCard& /*card*/, RewardType type) {
    const RewardBuffInfoMap* info = FindInfo(type);
    if (!info)
        return;
    const BuffList& buffs = ConfigLibrary::Instance->GetConfigByType<BuffDatabase>()->Buffs();
    const auto buff = std::ranges::find(buffs, info->buffId, &BuffData::BuffId);
    if (buff != buffs.end())
        Player::Instance->ActorHero()->Require<BuffManager>().ApplyBuff(**buff);
}
