#pragma once

#include "engine/Engine.h"
#include "kits/AdsKit.h"
#include "kits/BrowserKit.h"
#include "kits/HapticsKit.h"
#include "kits/MediationKit.h"
#include "kits/StoreKit.h"
#include "kits/local/LocalAnalytics.h"
#include "kits/local/LocalAppAnalytics.h"
#include "kits/local/LocalAttribution.h"
#include "kits/local/LocalNotifications.h"
#include "kits/local/LocalPublisher.h"
#include "kits/local/LocalRemoteConfig.h"
#include "kits/local/LocalSocial.h"
#include "kits/local/StringTable.h"

/// Ads that stall until the test answers them, in any order. Answers go to the format of the latest request.
class RecordingAds final : public kits::AdsKit, public kits::MediationKit {
public:
    void Display();
    void Click();
    void Reward();
    void FailToDisplay();
    void FailToLoad();
    void Hide();
    /// Displayed, rewarded if it is a rewarded ad, hidden.
    void Watch();
    void FinishInitializing();

    void ShowRewarded(const std::string& placement, Callback, Callback) override { Request(placement, true); }
    void ShowInterstitial(const std::string& placement, Callback) override { Request(placement, false); }
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    bool IsInitialized() const override { return initialized; }
    bool HasUserConsent() const override { return true; }
    kits::ConsentFlowType GetConsentFlowType() const override { return consentFlowType; }
    void ShowConsentFlow(engine::Object&, ConsentHandler onCompleted) override { finishConsent = onCompleted; }
    void ShowDebugger() override { ++debuggerShown; }

    std::vector<std::string> requests; ///< The placements.
    std::optional<bool> bannerShown;   ///< Nothing until the game has decided.
    kits::ConsentFlowType consentFlowType = kits::ConsentFlowType::Detailed;
    ConsentHandler finishConsent; ///< Set once the consent flow was asked for.
    int debuggerShown = 0;

private:
    void Request(const std::string& placement, bool rewarded);
    kits::AdCallbacks& Latest() { return latestIsRewarded ? Rewarded : Interstitial; }

    kits::AdInfo ad{"unit"};
    bool latestIsRewarded = true;
    bool initialized = false;
};

/// A store in which every registered product costs "$1.99", and a purchase stalls until the test reports it.
class RecordingStore final : public kits::StoreKit, public kits::StoreController, public kits::StoreExtensions {
public:
    explicit RecordingStore(kits::AnswerQueue& answers) : answers(answers) {}

    void FinishInitializing() { listener->OnInitialized(*this, *this); }
    /// The product with a receipt and a new transaction: "t1", "t2" and so on.
    kits::Product Paid(const std::string& productId);
    kits::PurchaseResult Report(const kits::Product& purchase) { return listener->ProcessPurchase(purchase); }
    kits::PurchaseResult Pay(const std::string& productId) { return Report(Paid(productId)); }

    void Initialize(engine::Object& owner, kits::StoreListener& newListener, const kits::StoreConfig& config) override;
    void Purchase(const std::string& productId) override { requests.push_back(productId); }
    const kits::Product* FindProduct(const std::string& productId) const override;

    std::optional<kits::StoreFailure> startFailure;
    std::vector<std::string> requests;
    std::vector<kits::Product> products;
    kits::StoreListener* listener = nullptr;

private:
    kits::AnswerQueue& answers;
    int transactions = 0;
};

/// Every kit, noting what the game asks of it. They start a frame after they are asked to, unless `stalled`.
class RecordingKits final : public kits::EventSink, public kits::HapticsKit, public kits::BrowserKit {
public:
    struct Publisher final : kits::LocalPublisher {
        using LocalPublisher::LocalPublisher;
        void ValidateAndLog(const kits::PurchaseToValidate& purchase) override;
        bool validationThrows = false;
    };
    struct AppAnalytics final : kits::LocalAppAnalytics {
        using LocalAppAnalytics::LocalAppAnalytics;
        kits::DependencyStatus FindDependencies() const override { return status; }
        kits::DependencyStatus status = kits::DependencyStatus::Available;
    };
    struct Verification final : kits::LocalVerification {
        using LocalVerification::LocalVerification;
        std::optional<kits::VerificationState> Verdict() const override { return verdict; }
        std::optional<kits::VerificationState> verdict;
    };
    struct Social final : kits::LocalSocial {
        using LocalSocial::LocalSocial;
        bool IsInitialized() const override { return !fails && LocalSocial::IsInitialized(); }
        bool fails = false;
    };

    static std::shared_ptr<RecordingKits> Install(engine::Engine& engine);

    void Write(const std::string& kit, const std::string& event, const kits::Parameters& fields) override;
    void Play(kits::Haptic pattern) override { haptics.push_back(pattern); }
    void Open(const std::string& address) override { links.push_back(address); }

    /// The events of all analytics kits: the kind, then each value that is not empty. For example
    /// "Design OpenGameMenu:StoreMenu", "Resource Sink Coins 50 HQ_Upgrade Coins50", "Progression Start Tower Level07",
    /// "LevelStart 7 0 Level Level Optico", "UiInteraction CloseBtn Some/Path", "Custom EnemyDeath tower_brawler".
    std::vector<std::string> events;
    std::vector<kits::Haptic> haptics;
    std::vector<std::string> links;
    bool stalled = false;

    kits::AnswerQueue answers;
    RecordingAds ads;
    RecordingStore store{answers};
    Publisher publisher{*this}; ///< Its `Initialized` is the test's to raise.
    kits::LocalAnalytics analytics{*this};
    AppAnalytics appAnalytics{*this, answers};
    kits::LocalAttribution attribution{*this};
    Verification verification{*this, answers};
    Social social{*this, answers};
    kits::LocalRemoteConfig remoteConfig;
    kits::StringTable strings;
    kits::LocalNotifications notifications{{}};
};
