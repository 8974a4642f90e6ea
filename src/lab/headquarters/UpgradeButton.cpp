/*
 * Sells the levels of one track of a headquarters, for coins or for watching a rewarded ad. A tap
 * goes through TryLevelUp to LevelUp, which takes payment, saves the level and publishes
 * UpgradeHQ; buttons, pieces and the menu react to that event. The flag isRvAd marks an ad offer
 * and shapes both the payment and the look of the button. SetAssignedHQ has to come before Init,
 * which needs the owner to find the prices.
 */
#include "lab/headquarters/UpgradeButton.h"

#include "core/config/ConfigLibrary.h"
#include "core/config/HeadquartersConfig.h"
#include "core/progress/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/AnalyticsKit.h"
#include "kits/LocalizationKit.h"
#include "lab/headquarters/Headquarter.h"
#include "lab/wallet/Wallet.h"
#include "services/AdsManager.h"
#include "services/CustomEventTA.h"
#include "services/Vibrations.h"

using namespace engine;
using namespace GameSystem;

namespace {
constexpr char AdPlacement[] = "HQ Upgrade";
constexpr char TappedKey[] = "HqObButton";
} // namespace

void UpgradeButton::Describe(TypeBuilder<UpgradeButton>& type) {
    type.Required("hqUpgradeType", &UpgradeButton::hqUpgradeType)
        .Field("amountToAd", &UpgradeButton::amountToAd)
        .Field("animator", &UpgradeButton::animator)
        .Field("availableAtUpgrade", &UpgradeButton::availableAtUpgrade)
        .Required("btn", &UpgradeButton::btn)
        .Required("costTxt", &UpgradeButton::costTxt)
        .Required("currencyIcon", &UpgradeButton::currencyIcon)
        .Required("alertImg", &UpgradeButton::alertImg)
        .Required("activeSpr", &UpgradeButton::activeSpr)
        .Required("inactiveSpr", &UpgradeButton::inactiveSpr)
        .Required("coinSpr", &UpgradeButton::coinSpr)
        .Required("adSpr", &UpgradeButton::adSpr)
        .Field("adBackgroundSpr", &UpgradeButton::adBackgroundSpr);
}

void UpgradeButton::Init() {
    GameEvents::Receive<GameEvents::UpgradeHQ>().Subscribe(
        *this, [this](const GameEvents::UpgradeHQ& upgrade) { OnUpgrade(upgrade); });
    GameEvents::Receive<GameEvents::EarnedCurrency>().Subscribe(*this, [this] { RefreshButton(); });

    const HeadquartersConfig& costConfig = *ConfigLibrary::Instance->GetConfigByType<HeadquartersConfig>();
    typeCosts = costConfig.FindCosts(assignedHQ->HqType(), hqUpgradeType);
    if (!typeCosts)
        throw std::runtime_error(costConfig.Path() + " has no prices for " + TrackName());
    LoadLevel();
    // An ad offer is left alone by this refresh, so SetForAd has to draw it.
    RefreshButton();
    if (isRvAd)
        SetForAd();
    // The flag is read at each tap, so the same subscription serves coin and ad offers.
    btn->onClick.Subscribe(*this, [this] { TryLevelUp(isRvAd); });
}

void UpgradeButton::LoadLevel() {
    currentLvl = PrefsManager::GetHQUpgradeLevel(assignedHQ->HqType(), hqUpgradeType);
}

std::string UpgradeButton::TrackName() const {
    return EnumName(assignedHQ->HqType()) + ", " + EnumName(hqUpgradeType);
}

int UpgradeButton::MaxLevel() const {
    return typeCosts ? static_cast<int>(typeCosts->Costs().size()) : 0;
}

int UpgradeButton::GetCurrentCost() const {
    // The level bought so far is the index of the next price: level 0 costs the first entry. With
    // 3 prices, level 3 is held at index 2 instead of reading past the end.
    return MaxLevel() == 0 ? 0 : typeCosts->Costs()[std::min(currentLvl, MaxLevel() - 1)];
}

bool UpgradeButton::CanUpgrade() {
    LoadLevel();
    currentCost = GetCurrentCost();
    return !IsComplete() && (Wallet::Instance->Balance() > currentCost || isRvAd);
}

void UpgradeButton::TryLevelUp(bool showAd) {
    Settings::SetFlag(TappedKey + EnumName(assignedHQ->HqType()));
    Vibrations::LightVibration();
    if (!showAd) {
        LevelUp();
        return;
    }
    const AdsManager::RequestNotes notes{
        .eventData = {{"RV Start", AdPlacement}, {"Upgrade", TrackName()}, {"Current Level", currentLvl}},
        .eventParam = "Upgrade",
        .eventValue = EnumName(hqUpgradeType)};
    // The level is granted only by the reward callback.
    AdsManager::ShowRewardedAd(*this, AdPlacement, {.onReward = [this] { LevelUp(); }}, notes);
}

void UpgradeButton::LevelUp() {
    currentCost = GetCurrentCost();
    // Checked again here because the balance or level may have changed since the button was drawn.
    // An ad offer needs no coins.
    if (IsComplete() || (!isRvAd && Wallet::Instance->Balance() < currentCost)) {
        RefreshButton();
        return;
    }

    if (!isRvAd)
        PayWithCoins();
    // The reports up to the save carry the level before the purchase; it is raised only when it is
    // saved.
    kits::Analytics().Design("HqUpgrade:" + EnumName(hqUpgradeType), static_cast<float>(currentLvl));
    Settings::SetFlag(TappedKey);
    CustomEventTA("UpgradePurchased").AddParam("UpgradeLevel", currentLvl).AddParam("Was From Ad", isRvAd).Fire();
    PrefsManager::SetHQUpgradeLevel(assignedHQ->HqType(), hqUpgradeType, ++currentLvl);
    Vibrations::MediumVibration();
    if (animator)
        animator->SetTrigger("Upgrade");
    CountTowardsAd();
    RefreshButton();
    // Published last, after the save: listeners read the levels back from PrefsManager, and the
    // menu may move on to the next headquarters in response.
    GameEvents::Publish(GameEvents::UpgradeHQ{assignedHQ->HqType(), hqUpgradeType, currentLvl});
}

void UpgradeButton::PayWithCoins() const {
    // Copied because RefreshButton rewrites currentCost whenever it runs, while the reports and
    // the payment must agree on one amount.
    const int price = currentCost;
    kits::Analytics().Coins(kits::ResourceFlow::Sink, price, "HQ_Upgrade");
    kits::Analytics().Design("RVOpportunity:HQUpgrade:Accepted");
    Wallet::Instance->Spend(price);
    kits::Publisher().Economy({.name = "hq_upgrade", .spent = kits::Goods::Coins(price)});
}

void UpgradeButton::CountTowardsAd() {
    // Using an ad offer, or completing the track, ends the offer without counting.
    if (isRvAd || IsComplete()) {
        isRvAd = false;
    } else if (++currentAdAmount >= amountToAd) {
        SetForAd();
        // With amountToAd 3 and a count of 0, the third coin purchase brings an ad offer. Starting
        // again from -1, the next offer takes four coin purchases.
        currentAdAmount = -1;
    }
}

void UpgradeButton::OnUpgrade(const GameEvents::UpgradeHQ& upgrade) {
    const bool isOwnHq = upgrade.HqType == assignedHQ->HqType();
    // Runs for upgrades of every track, since a level bought on one can bring another button to
    // its threshold. The new level is already saved and counted. Buttons of other headquarters
    // hide.
    GetObject().SetActive(isOwnHq && assignedHQ->GetCurrentUpgrades() >= availableAtUpgrade);
    if (isOwnHq && upgrade.HqUpgradeType == hqUpgradeType)
        CustomEventTA("UpgradePurchase")
            .AddParam("Upgrade Purchased", TrackName())
            .AddParam("Upgrade Level", currentLvl)
            .Fire();
    RefreshButton();
}

void UpgradeButton::RefreshButton() {
    // SetOnSale clears isRvAd, so without this return any earned coins would wipe out a standing
    // ad offer.
    if (isRvAd)
        return;
    currentCost = IsComplete() ? std::numeric_limits<int>::max() : GetCurrentCost();
    costTxt->SetText(IsComplete() ? "Max" : MakeButtonText());
    SetOnSale(!IsComplete() && Wallet::Instance->Balance() >= currentCost);
}

std::string UpgradeButton::MakeButtonText() const {
    return currentCost <= 0 ? kits::Localized("FREE") : std::to_string(currentCost);
}

void UpgradeButton::Activate() {
    SetOnSale(true);
}

void UpgradeButton::Deactivate() {
    SetOnSale(false);
}

void UpgradeButton::SetOnSale(bool on) {
    // Any ordinary state, on sale or not, ends an ad offer.
    isRvAd = false;
    alertImg->SetActive(on);
    btn->SetInteractable(on);
    btn->Require<Image>().SetSprite(on ? activeSpr : inactiveSpr);
    currencyIcon->SetSprite(coinSpr);
    // A coin stands only beside a number.
    currencyIcon->GetObject().SetActive(!IsComplete() && GetCurrentCost() > 0);
}

void UpgradeButton::SetForAd() {
    // Has to come first: it clears isRvAd and puts back the coin look, both of which the lines
    // below replace.
    Activate();
    isRvAd = true;
    if (adBackgroundSpr)
        btn->Require<Image>().SetSprite(adBackgroundSpr);
    currencyIcon->SetSprite(adSpr);
    currencyIcon->GetObject().SetActive(true);
    costTxt->SetText(kits::Localized("FREE"));
}
