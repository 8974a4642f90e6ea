#pragma once

#include "engine/base/Signal.h"
#include "screens/giftbox/GiftRewardType.h"
#include "screens/shared/OnlyOnce.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine
class GiftBoxController;
class HeroData;

/// One card of an open gift box. An ad that is asked for keeps it alive, so a reward that comes late is still paid.
class GiftCard : public std::enable_shared_from_this<GiftCard> {
public:
    using Action = std::function<void(const GiftCard& card, GiftRewardType type)>;

    struct Widgets {
        engine::Ref<engine::Button> btnRv, btnFree;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> caption; ///< Optional.
    };

    GiftCard(const Widgets& widgets, GiftBoxController& controller);

    engine::Ref<HeroData> HeroToReward() const { return heroToReward; }
    void SetHeroToReward(engine::Ref<HeroData> hero) { heroToReward = hero; }
    int CoinsToEarn() const { return coinsToEarn; }
    void SetCoinsToEarn(int coins) { coinsToEarn = coins; }

    /// Draws the card's coins or hero, and makes its buttons run `action`, once.
    void AssignReward(const Action& action, GiftRewardType rewardType);
    void AfterAward(engine::Ref<engine::Button> btn, GiftRewardType type, bool wasFree);
    void RemoveAllListeners();
    void Dispose() { RemoveAllListeners(); }

    void ShowFace(engine::Ref<engine::Sprite> sprite, const std::string& caption);
    void ShowAmount(const std::string& amount);
    void OfferForFree();
    void OfferForAd();
    /// The slot is the parent of the card's buttons.
    void ShowSlot(bool shown);

    engine::Signal<> OnAwarded;

private:
    void ClaimForFree(const Action& action, GiftRewardType type);
    void ClaimForAd(const Action& action, GiftRewardType type);

    Widgets widgets;
    engine::Ref<GiftBoxController> controller;
    OnlyOnce awarded;
    engine::Ref<HeroData> heroToReward;
    int coinsToEarn = 0;
};
