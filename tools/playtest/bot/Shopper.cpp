/*
 * Decides what to tap between fights, by searching the scene afresh at each call and taking one
 * step at a time. Popups are answered from the ranked table `Replies`; the lab's menus are opened,
 * used and closed over several calls of RunErrand. `offersTried` and `visited` keep it from going
 * round in circles: an offer that was tapped and a menu that was opened are not chosen again until
 * BeginVisit clears both.
 */
#include "playtest/bot/Shopper.h"

#include "core/progress/Core.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "lab/cards/CardInventoryController.h"
#include "lab/cards/HeroCard.h"
#include "lab/headquarters/HeroHqController.h"
#include "lab/headquarters/UpgradeButton.h"
#include "playtest/Sight.h"
#include "screens/store/StoreViewController.h"

#include <algorithm>

using namespace engine;

namespace {

struct Reply {
    std::string_view button;
    bool isOffer = false; ///< It asks for an ad.
};

/// What it taps whenever it can, the most wanted first.
constexpr Reply Replies[] = {
    // The kits' own screens.
    {"AdContinue"},
    {"TestStoreCancel"},
    {"ConsentDecline"},
    {"MediationClose"},
    // The debug overlay, which a monkey may have left open.
    {"Close"},
    {"CloseDebugPanel"},
    // Offers, before the ways to decline them.
    {"Revive", true},
    {"MultiplyCoins", true},
    {"OpenExtraCrate", true},
    {"WatchForGift", true},
    {"ClaimPack", true},
    {"MultiplyEarnings", true},
    {"ShuffleButton", true},
    // What is free.
    {"OpenCrate"},
    {"TakeGift"},
    {"ClaimFreePack"},
    {"FreeCoins"},
    {"UpgradeCard"},
    {"ChooseHero"},
    // Ways on.
    {"ContinueVictory"},
    {"ContinueDefeat"},
    {"ContinueCrate"},
    {"ContinueGifts"},
    {"ContinuePack"},
    {"ContinueUpgrade"},
    {"AcceptInvasion"},
    {"DeclineRevive"},
    {"DeclineCoins"},
    {"DeclineCrate"},
    {"DeclinePack"},
    {"DeclineMultiplier"},
    {"CloseUpgrade"},
    {"CloseStore"},
    {"CloseSettings"},
};

/// Each menu's close button.
constexpr std::string_view CloseButtons[] = {"CloseHeadquarters", "CloseCollection", "CloseStore", "CloseSettings"};

template <class Menu>
bool IsOpen() {
    return std::ranges::count(MenuController::MenusOpen(), Ref<MenuController>(FindFirst<Menu>())) > 0;
}

} // namespace

void Shopper::BeginVisit() {
    offersTried.clear();
    visited.clear();
}

// The outer loop runs over the table, so its order decides and not that of the scene. With Revive
// and DeclineRevive both on the screen it returns Revive; once that was tried, or when offers are
// not accepted, the search comes down to DeclineRevive. It taps nothing, so HasQuestion can ask as
// often as it likes.
Shopper::Choice Shopper::NextAnswer() const {
    const std::vector<Button*> buttons = FindAll<Button>();
    for (const auto& [name, isOffer] : Replies)
        for (const Button* button : buttons)
            if (SceneObject& object = button->GetObject();
                object.Name() == name && (!isOffer || MayTry(object)) && Sight::TouchPoint(object))
                return {&object, isOffer};
    return {};
}

// Compares the objects themselves, not their names: another button of the same name is a new
// offer.
bool Shopper::MayTry(const SceneObject& offer) const {
    return acceptsOffers && std::count(offersTried.begin(), offersTried.end(), &offer) == 0;
}

void Shopper::Answer() {
    const auto [button, isOffer] = NextAnswer();
    // The tap may destroy the button, so a Ref is taken beforehand; the plain pointer could dangle
    // by the time it is stored.
    const Ref<SceneObject> tapped = button;
    if (button && hand.Tap(*button) && isOffer)
        offersTried.push_back(tapped);
    // Waits even when nothing was tapped, so that the game moves on between two calls.
    hand.Wait(0.2f);
}

SceneObject* Shopper::OpenMenusClose() {
    // The list can hold Refs whose menus are gone; those do not count as open.
    if (std::ranges::none_of(MenuController::MenusOpen(),
                             [](const Ref<MenuController>& menu) { return static_cast<bool>(menu); }))
        return nullptr;
    for (const std::string_view name : CloseButtons)
        if (SceneObject* close = Hand::FindButton(name))
            return close;
    return nullptr;
}

void Shopper::CloseMenu(SceneObject& close) {
    hand.Tap(close);
    hand.Wait(0.2f);
}

// A menu that is open is dealt with before another is opened. With one upgrade to buy in the
// headquarters, the first call opens the menu, the second buys, the third closes it, and the
// fourth returns false if nothing else is wanted, as the visit is already noted.
bool Shopper::RunErrand() {
    if (IsOpen<HeroHqController>()) {
        ShopInHeadquarters();
        return true;
    }
    if (IsOpen<CardInventoryController>()) {
        ShopInCollection();
        return true;
    }
    // The onboarding shows only the button that it wants tapped.
    const bool guided = !GameSystem::Core::IsObDone();
    // Each need is checked before its button is tapped, so that no menu is opened in vain; a
    // guided player goes to the headquarters in any case. The store is not noted as visited and
    // can be opened again while its onboarding is active.
    return (Ref(FindFirst<StoreViewController>())->ObStoreActive() && hand.TapButton("StoreButton")) ||
           (Ref(FindFirst<CardInventoryController>())->IsCardUpgradeAvailable() && Visit("CardsButton")) ||
           ((guided || HeroHqController::InScene().IsHqUpgradeAvailable()) && Visit("HeadquartersButton"));
}

// A button that could not be tapped is not noted, so a later step can try it again.
bool Shopper::Visit(const std::string& buttonName) {
    if (visited.contains(buttonName) || !hand.TapButton(buttonName))
        return false;
    visited.insert(buttonName);
    return true;
}

void Shopper::ShopInHeadquarters() {
    std::vector<UpgradeButton*> tracks = FindAll<UpgradeButton>();
    // The cheapest track comes first, and equal costs keep their order. Costs of 300, 100 and 200
    // are tried as 100, 200, 300. One tap ends the call, and the next sorts by the new costs.
    std::ranges::stable_sort(tracks, {}, &UpgradeButton::GetCurrentCost);
    for (UpgradeButton* track : tracks) {
        SceneObject& button = track->GetInChildren<Button>()->GetObject();
        const bool isOffer = track->IsRvAd();
        // A tap that reaches nothing passes the turn to the next track; when none is left, the
        // menu is closed.
        if ((!isOffer || MayTry(button)) && hand.Tap(button)) {
            if (isOffer)
                offersTried.push_back(button);
            hand.Wait(0.5f);
            return;
        }
    }
    hand.TapButton("CloseHeadquarters");
}

void Shopper::ShopInCollection() {
    const CardInventoryController& collection = *FindFirst<CardInventoryController>();
    for (const HeroCard* card : FindAll<HeroCard>()) {
        if (card->Details() && collection.CanUpgradeCard(*card->Details()) && card->CardButton()->AcceptsTaps()) {
            const Ref<SceneObject> button = card->CardButton()->GetObject();
            // A card out of reach is scrolled nearer, and a later call tries it again. The Ref is
            // tested once more because the card may vanish during the attempt to tap it.
            if (!hand.Tap(*button) && button)
                hand.ScrollTowards(*button);
            hand.Wait(0.5f);
            return;
        }
    }
    hand.TapButton("CloseCollection");
}
