#pragma once

#include "playtest/bot/Hand.h"

/// The campaign bot outside the fights: it answers every popup, spends the coins and takes what is free. It buys
/// nothing for money.
class Shopper {
public:
    /// With `acceptsOffers` it tries each offer of an ad once, and otherwise declines them all.
    Shopper(Hand& hand, bool acceptsOffers) : hand(hand), acceptsOffers(acceptsOffers) {}

    /// The scene has loaded anew.
    void BeginVisit();

    /// Whether a popup waits for a tap.
    bool HasQuestion() const { return NextAnswer().button != nullptr; }
    void Answer();
    /// The close button of a menu that is open, as one left over a battle; none when no menu is open or none can be
    /// tapped.
    static engine::SceneObject* OpenMenusClose();
    /// Taps it.
    void CloseMenu(engine::SceneObject& close);
    /// Takes one step in the menus of the lab. False when nothing is left to do there.
    bool RunErrand();

private:
    struct Choice {
        engine::SceneObject* button = nullptr;
        bool isOffer = false;
    };

    Choice NextAnswer() const;
    bool MayTry(const engine::SceneObject& offer) const;
    /// Opens a menu, once a visit.
    bool Visit(const std::string& buttonName);
    void ShopInHeadquarters();
    void ShopInCollection();

    Hand& hand;
    bool acceptsOffers;
    std::vector<engine::Ref<engine::SceneObject>> offersTried;
    std::set<std::string> visited;
};
