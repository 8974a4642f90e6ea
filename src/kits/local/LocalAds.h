#pragma once

#include "kits/AdsKit.h"
#include "kits/local/LocalKitOptions.h"
#include "kits/local/LocalMediation.h"

namespace kits {

/// Test ads: a full-screen card that counts down in real time, and a banner strip. A rewarded ad pays when it is
/// closed after the countdown. One ad shows at a time; a request for a format that is already on its way is dropped.
class LocalAds final : public AdsKit {
public:
    static constexpr float AdSeconds = 3;

    LocalAds(LocalMediation& mediation, AnswerQueue& answers, std::function<AdFate()> nextFate)
        : mediation(mediation), answers(answers), nextFate(std::move(nextFate)) {}

    void ShowRewarded(const std::string& placement, Callback onReward, Callback onClosed) override;
    void ShowInterstitial(const std::string& placement, Callback onClosed) override;
    void ShowBanner() override;
    void HideBanner() override { banner.Close(); }

    /// Once a frame.
    void Update();
    void CheckScreens() const {
        card.Check();
        banner.Check();
    }

private:
    struct Ad {
        bool rewarded = false;
        AdInfo info;
        Callback onReward;
        Callback onClosed;
        AdFate fate = AdFate::Shown;
    };

    void Request(Ad ad);
    void Begin();
    void OpenCard();
    void ShowCountdown() const;
    void Click();
    void CloseCard();
    void EndAndBeginNext();
    AdCallbacks& CallbacksOf(const Ad& ad) const { return ad.rewarded ? mediation.Rewarded : mediation.Interstitial; }

    LocalMediation& mediation;
    AnswerQueue& answers;
    std::function<AdFate()> nextFate;
    std::deque<Ad> ads; ///< The first is under way.
    KitScreen card{"test_ad",
                   {{"AdClick", KitWidget::Kind::Button},
                    {"AdClose", KitWidget::Kind::Button},
                    {"AdContinue", KitWidget::Kind::Button},
                    {"Countdown"},
                    {"RewardHint"},
                    {"RewardEarned"},
                    {"Countdown/Seconds", KitWidget::Kind::Text},
                    {"Countdown/Ring", KitWidget::Kind::Image}}};
    KitScreen banner{"banner"};
    float secondsLeft = 0;
};

} // namespace kits
