#pragma once

#include "core/GameEvents.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine
class Headquarter;
class HqUpgradeTypeCosts;

/// Sells the next level of one track of a headquarters: for coins, and after every few purchases for an ad.
class UpgradeButton final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UpgradeButton>& type);

    HQUpgradeType HqUpgradeType() const { return hqUpgradeType; }
    /// It shows once its headquarters has this many levels in all.
    int AvailableAtUpgrade() const { return availableAtUpgrade; }
    engine::Ref<Headquarter> AssignedHQ() const { return assignedHQ; }
    void SetAssignedHQ(engine::Ref<Headquarter> headquarter) { assignedHQ = headquarter; }
    /// The next level costs an ad.
    bool IsRvAd() const { return isRvAd; }
    void SetIsRvAd(bool on) { isRvAd = on; }

    /// Needs AssignedHQ, and throws when the configuration has no prices for its track.
    void Init();
    int MaxLevel() const;
    int GetCurrentCost() const;
    /// Whether to draw the player's eye to it. Unlike a purchase, this takes more coins than the price.
    bool CanUpgrade();

    void TryLevelUp(bool showAd);
    /// Does nothing when the track is complete, or when it costs coins that the player lacks.
    void LevelUp();

    void RefreshButton();
    std::string MakeButtonText() const;
    void Activate();
    void Deactivate();
    void SetForAd();

private:
    void LoadLevel();
    bool IsComplete() const { return currentLvl >= MaxLevel(); }
    std::string TrackName() const;
    void SetOnSale(bool on);
    void PayWithCoins() const;
    void CountTowardsAd();
    void OnUpgrade(const GameEvents::UpgradeHQ& upgrade);

    HQUpgradeType hqUpgradeType = HQUpgradeType::None;
    int amountToAd = 0;                     ///< Coin purchases before the first ad offer; later ones take one more.
    engine::Ref<engine::Animator> animator; ///< Optional; has the trigger "Upgrade".
    int availableAtUpgrade = 0;
    engine::Ref<engine::Button> btn; ///< The image beside it is the background.
    engine::Ref<engine::Text> costTxt;
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<engine::SceneObject> alertImg;
    engine::Ref<engine::Sprite> activeSpr, inactiveSpr, coinSpr, adSpr;
    engine::Ref<engine::Sprite> adBackgroundSpr; ///< Optional; takes the place of activeSpr while it offers an ad.

    int currentAdAmount = 0;
    int currentCost = 0;
    int currentLvl = 0;
    const HqUpgradeTypeCosts* typeCosts = nullptr; ///< In the configuration, which outlives the scene.
    engine::Ref<Headquarter> assignedHQ;
    bool isRvAd = false;
};
