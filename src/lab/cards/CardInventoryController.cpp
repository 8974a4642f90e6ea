/*
 * Keeps the list of owned heroes in step with the saved records, fills the card collection from it
 * and sells card upgrades. Each load reads the records into ownedHeroes and passes their progress
 * to the passive reward controller. Opening the menu builds folders of cards; a tap on a card
 * comes back as OpenUpgradeWindow, and a tap on the upgrade button there runs PayForUpgrade, which
 * saves the new level and rebuilds list and folders. The onboarding state, obActive, can hold both
 * the menu and the window open until the first upgrade is bought.
 */
#include "lab/cards/CardInventoryController.h"

#include "core/GameEvents.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/HeroDatabase.h"
#include "core/progress/PrefsManager.h"
#include "core/progress/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kits/AnalyticsKit.h"
#include "kits/PublisherKit.h"
#include "lab/cards/CardCollection.h"
#include "lab/cards/CardsInventoryView.h"
#include "lab/cards/HeroCard.h"
#include "lab/cards/HeroCardUpgradeWindow.h"
#include "lab/cards/UpgradeToastView.h"
#include "lab/wallet/Wallet.h"
#include "screens/offers/PassiveRewardController.h"
#include "services/Vibrations.h"

#include <algorithm>

using namespace engine;
using namespace GameSystem;

namespace {

// Raises the level cap: with headquarters at level 2, a level 5 card can still become level 6, and
// a level 6 card has to wait.
constexpr int LevelsForEachHq = 3;
/// Each level above the second costs this many base prices more.
constexpr int PriceStep = 5;
// The record that UnlockAllHeroes writes.
constexpr HeroProgress FirstCard{.currentLevel = 1, .progress = 1};

/// Locked cards in each teaser folder.
constexpr std::size_t CardsInTeaser = 8;

} // namespace

// baseCost must not be negative: a price below zero would pass the balance test in CanUpgradeCard
// even with an empty wallet.
void CardInventoryController::Describe(TypeBuilder<CardInventoryController>& type) {
    type.Extends<MenuController>()
        .Required("view", &CardInventoryController::view)
        .Required("passiveRewardController", &CardInventoryController::passiveRewardController)
        .Field("baseCost", &CardInventoryController::baseCost)
        .Limit(FieldLimit::NotNegative)
        .Operation("UnlockAllHeroes", &CardInventoryController::UnlockAllHeroes)
        .Operation("AddOneToAllCards", &CardInventoryController::AddOneToAllCards);
}

// The database has to be fetched before LoadOwnedHeroData, which walks its catalogue.
void CardInventoryController::OnCreate() {
    SetMenuView(view->GetObject());
    view->GetObject().SetActive(false);
    view->UpgradeWindowView()->GetObject().SetActive(false);
    view->UpgradeWindowView()->CloseBtn()->onClick.Subscribe(*this, [this] { CloseUpgradeWindow(); });
    heroDatabase = ConfigLibrary::Instance->GetConfigByType<HeroDatabase>();
    LoadOwnedHeroData();
}

// Needs the list that OnCreate loads. Whether to teach is decided here once, from the cards owned
// at this moment; cards that arrive later do not start the onboarding.
void CardInventoryController::Init() {
    SubscribeToGameEvents();
    passiveRewardController->CheckPassiveEarning();
    obActive = !Settings::GetFlag(Strings::Prefs::UpgradeOb) && FirstWithEnoughCards();
}

// The event's hero is dereferenced untested, so whoever publishes HeroProgressUpdate must set it.
void CardInventoryController::SubscribeToGameEvents() {
    MenuController::SubscribeToGameEvents();
    GameEvents::Receive<GameEvents::HeroProgressUpdate>().Subscribe(
        *this, [this](const GameEvents::HeroProgressUpdate& grant) { AddProgressToCard(*grant.Hero); });
}

// Compares by address, not by name. The pointer leads into ownedHeroes, so do not keep it across a
// load of the records.
const HeroDetails* CardInventoryController::FindOwned(const HeroData& hero) const {
    const auto found = std::ranges::find_if(ownedHeroes, [&](const HeroDetails& owned) { return owned.info == &hero; });
    return found == ownedHeroes.end() ? nullptr : &*found;
}

// Looks at the cards alone. The level cap and the coins are left to CanUpgradeCard, so the hero
// found may still be impossible to upgrade. The pointer is valid until the next load.
const HeroDetails* CardInventoryController::FirstWithEnoughCards() const {
    const auto found = std::ranges::find_if(ownedHeroes, &HeroProgress::UpgradeAvailable, &HeroDetails::Progress);
    return found == ownedHeroes.end() ? nullptr : &*found;
}

// Rebuilds the whole list, so pointers and references into it end here.
void CardInventoryController::LoadOwnedHeroData() {
    ownedHeroes.clear();
    for (const Ref<HeroData>& hero : heroDatabase->AllHeroes())
        LoadHeroDataFromPrefs(*hero);

    std::vector<HeroProgress> heroList;
    for (const HeroDetails& owned : ownedHeroes)
        heroList.push_back(owned.Progress);
    // The rate is read back after the new progress has been handed over, so that the text follows
    // the current records.
    passiveRewardController->UpdateHeroData(heroList);
    view->EarningsPerMin()->SetNumber(passiveRewardController->ActiveRewardRate());
}

// Removes an earlier entry before adding the new one, so a hero is never listed twice. Called by
// itself for a listed hero, it moves that hero to the end.
void CardInventoryController::LoadHeroDataFromPrefs(HeroData& info) {
    if (!PrefsManager::IsHeroOwned(info))
        return;
    std::erase_if(ownedHeroes, [&](const HeroDetails& owned) { return owned.info == &info; });
    ownedHeroes.push_back({info, PrefsManager::GetHeroCardData(info)});
}

// A hero that is neither owned nor in the catalogue gets no card, just a log entry. The list is
// reloaded in either case.
void CardInventoryController::AddProgressToCard(const HeroData& hero) {
    const HeroList catalogue = heroDatabase->AllHeroes();
    if (PrefsManager::IsHeroOwned(hero) || std::find(catalogue.begin(), catalogue.end(), &hero) != catalogue.end())
        PrefsManager::AddHeroCard(hero);
    else
        Log::Error(hero.DisplayName() + " was not found in the settings store");
    LoadOwnedHeroData();
}

// With a baseCost of 100, level 1 pays 100, level 2 pays 100 * 1 * 5 = 500 and level 3 pays 100 *
// 2 * 5 = 1000. The multiplications saturate, so a huge price does not wrap around to a negative
// one.
int CardInventoryController::CalculateUpgradeCost(const HeroDetails& details) const {
    const int level = details.Progress.currentLevel;
    return level < 2 ? baseCost : SaturatingMultiply(SaturatingMultiply(baseCost, level - 1), PriceStep);
}

bool CardInventoryController::CanUpgradeCard(const HeroDetails& details) const {
    const int levelCap = SaturatingMultiply(LevelsForEachHq, PrefsManager::GetCurrentHQLevel());
    return details.Progress.currentLevel < levelCap && details.Progress.UpgradeAvailable() &&
           Wallet::Instance->Balance() >= CalculateUpgradeCost(details);
}

bool CardInventoryController::IsCardUpgradeAvailable() const {
    return std::ranges::any_of(ownedHeroes, [this](const HeroDetails& owned) { return CanUpgradeCard(owned); });
}

// Takes the details by value because UpgradeCard reloads the list and rebuilds the cards, and
// CloseUpgradeWindow drops the subscription whose handler made this call.
void CardInventoryController::PayForUpgrade(int cost, HeroDetails details) {
    Vibrations::LightVibration();
    Wallet::Instance->Spend(cost);
    kits::Analytics().Coins(kits::ResourceFlow::Sink, cost, "Hero_Upgrade");
    kits::Publisher().Economy({.name = "hero_upgrade", .spent = kits::Goods::Coins(cost)});
    view->GetUpgradeToastView()->SetHero(*details.info);
    // The toast wants the record from before the upgrade and works out the new one itself.
    view->GetUpgradeToastView()->Show(details.Progress);
    UpgradeCard(details);

    // Must be cleared before the window is closed: CloseUpgradeWindow refuses while the onboarding
    // is active and the upgrade button can be pressed.
    obActive = false;
    CloseUpgradeWindow();
    if (!Settings::GetFlag(Strings::Prefs::UpgradeOb)) {
        Settings::SetFlag(Strings::Prefs::UpgradeOb);
        PrefsManager::IncreaseObStep();
        kits::Publisher().FeatureUnlocked("hq_upgrade", "game_feature");
    }
}

// Saves first and rebuilds afterwards, since the rebuild reads the saved records. Takes no coins.
void CardInventoryController::UpgradeCard(HeroDetails details) {
    const HeroProgress upgraded = details.Progress.Upgraded();
    kits::Analytics().Design("HeroUpgrade:" + details.info->DisplayName(), static_cast<float>(upgraded.currentLevel));
    PrefsManager::SetHeroCardData(*details.info, upgraded);
    RepupulateCards();
}

// Old folders are removed first because PopulateCards only adds. The onboarding comes last, as it
// searches the finished cards.
void CardInventoryController::OpenMenu() {
    MenuController::OpenMenu();
    kits::Analytics().Design("OpenGameMenu:CardCollection");
    view->UpgradeWindowView()->GetObject().SetActive(false);
    view->GetCardCollection()->RemoveFolders();
    PopulateCards();
    if (obActive)
        PointAtOnboardingCard();
}

void CardInventoryController::CloseMenu() {
    if (IsHeldByOnboarding())
        return;
    MenuController::CloseMenu();
    GameEvents::Publish(GameEvents::UIEvents::CloseMenu{this});
    kits::Publisher().UiInteraction(
        "Button Close", "UIGroup/LabCanvas/Main Lab View/CardInventoryView/Collection/Screen Area/Header/Button Close");
    view->GetCardCollection()->RemoveFolders();
}

// Headquarters without any hero get no folder. The upgrade icons are set before the teasers are
// added, and cards without details are skipped. The teaser loop also stops at the end of the
// settings, so a short configuration gives fewer teasers.
void CardInventoryController::PopulateCards() {
    CardCollection& collection = *view->GetCardCollection();
    const auto& settings = ConfigLibrary::Instance->GetConfigByType<CollectionFolderConfig>()->FolderSettings();
    for (const CollectionFolderConfig::FolderSetting& setting : settings)
        if (const std::vector<HeroDetails> cards = CardsOf(setting.HqType()); !cards.empty())
            collection.AddFolder(cards, setting);
    for (const HeroCard* card : collection.Cards())
        if (card->Details())
            card->UpgradeIcon()->SetActive(CanUpgradeCard(*card->Details()));

    for (std::size_t i = CollectionFolderConfig::FirstTeaser;
         i <= CollectionFolderConfig::LastTeaser && i < settings.size(); ++i)
        collection.AddFolder(std::vector<HeroDetails>(CardsInTeaser), settings[i]);
    collection.LockContentFitter();
}

// Lists the owned heroes first, then the others with a blank record. For None, owned heroes are
// left out.
std::vector<HeroDetails> CardInventoryController::CardsOf(HeadQuarterType hqType) const {
    std::vector<HeroDetails> cards;
    for (const HeroDetails& owned : ownedHeroes)
        if (hqType != HeadQuarterType::None && owned.info->UnlockHqType() == hqType)
            cards.push_back(owned);
    for (const Ref<HeroData>& hero : heroDatabase->AllHeroes())
        if (hero->UnlockHqType() == hqType && !FindOwned(*hero))
            cards.push_back({.info = hero});
    return cards;
}

void CardInventoryController::RepupulateCards() {
    view->GetCardCollection()->RemoveFolders();
    LoadOwnedHeroData();
    PopulateCards();
}

// Price and permission are worked out once, at opening, and the tap handler pays exactly that
// price.
void CardInventoryController::OpenUpgradeWindow(const HeroDetails& details) {
    view->DrHero()->SetActive(false);
    kits::Analytics().Design("OpenGameMenu:UpgradeWindow:" + details.info->DisplayName());
    Vibrations::LightVibration();

    const int price = CalculateUpgradeCost(details);
    const bool allowed = CanUpgradeCard(details);
    HeroCardUpgradeWindow& window = *view->UpgradeWindowView();
    window.Show(details, price, allowed);
    // The previous hero's handler has to go, or one tap could buy two upgrades. The new handler
    // holds copies, because the details passed in by a tap belong to a card that a rebuild
    // removes.
    upgradeTaps.Dispose();
    upgradeTaps = window.UpgradeBtn()->onClick.Subscribe(*this, [=, this] { PayForUpgrade(price, details); });

    if (allowed && !Settings::GetFlag(Strings::Prefs::UpgradeOb)) {
        view->ObHolder()->SetActive(true);
        view->ObHandAnimator()->Rebind();
        view->ObHandAnimator()->SetTrigger("Press");
    }
}

void CardInventoryController::CloseUpgradeWindow() {
    HeroCardUpgradeWindow& window = *view->UpgradeWindowView();
    // A window that was opened without the coins lets the player out, whatever has come in since.
    if (obActive && window.UpgradeBtn()->IsInteractable())
        return;
    upgradeTaps.Dispose();
    window.GetObject().SetActive(false);
    view->ObHolder()->SetActive(false);
    Vibrations::SelectionVibration();
}

// A player who lacks the coins or has reached the level cap is not held, so the menu can still be
// closed.
bool CardInventoryController::IsHeldByOnboarding() const {
    const HeroDetails* taught = obActive ? FirstWithEnoughCards() : nullptr;
    return taught && CanUpgradeCard(*taught);
}

// Without a matching card nothing changes and all cards stay as they are. Otherwise only the
// taught card can be tapped, until the folders are built again.
void CardInventoryController::PointAtOnboardingCard() {
    const HeroDetails* taught = FirstWithEnoughCards();
    const std::vector<HeroCard*> cards = view->GetCardCollection()->Cards();
    const auto found = std::ranges::find_if(cards, [&](const HeroCard* card) {
        return taught && card->Details() && card->Details()->info == taught->info;
    });
    if (found == cards.end())
        return;
    for (const HeroCard* card : cards)
        card->CardButton()->SetInteractable(card == *found);
    (*found)->ObPanel()->SetActive(true);
    (*found)->ObHandAniamtor()->SetTrigger("Press");
    GameEvents::Publish(GameEvents::ObEvents::CollectionOpen{});
}

// Overwrites the records of heroes already owned too, which puts them back to level 1 with one
// card.
void CardInventoryController::UnlockAllHeroes() {
    for (const Ref<HeroData>& hero : heroDatabase->AllHeroes())
        PrefsManager::SetHeroCardData(*hero, FirstCard);
    LoadOwnedHeroData();
}

// Changes the list and the saved record together, so no reload is needed to make them agree.
void CardInventoryController::AddOneToAllCards() {
    for (HeroDetails& owned : ownedHeroes) {
        owned.Progress = owned.Progress.WithOneMoreCard();
        PrefsManager::SetHeroCardData(*owned.info, owned.Progress);
    }
}
