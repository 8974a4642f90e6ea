/*
 * Declares the component that other code reaches through Instance or the static senders. Its
 * settings are bound in Describe, while the run-time flags near the end start false and record
 * which kits are up. OnCreate and OnFrame are the engine's entry points and drive the private
 * start-up steps. The verification calls are member functions and need a live instance.
 */
#pragma once

#include "engine/scene/Component.h"
#include "kits/AppAnalyticsKit.h"
#include "kits/AttributionKit.h"

#include <future>

namespace KestroLibrary {

/// Starts the analytics and attribution kits, and holds back events for a kit until it is ready.
class SDKInitializer final : public engine::Component {
public:
    // One row of the table that maps an event name to its tokens; Describe marks only the name as
    // required.
    struct AttributionEvents {
        static void Describe(engine::TypeBuilder<AttributionEvents>& type);

        std::string name;
        std::string iosToken;
        std::string androidToken;
    };

    // Holds its own copies of the name and parameters, so a queued event does not depend on the
    // sender's arguments.
    struct EventData {
        std::string eventName;
        kits::Parameters parameters;
    };

    static inline engine::Ref<SDKInitializer> Instance;

    static void Describe(engine::TypeBuilder<SDKInitializer>& type);

    /// Each sends now, or queues the event until its kit is ready. The queues outlive the component.
    static void SendEventAnalytics(const std::string& eventName, const kits::Parameters& parameters = {});
    static void SendEventAttribution(const std::string& eventName, const kits::Parameters& parameters = {});
    static void SendEventGameMetrics(const std::string& eventName, const kits::Parameters& parameters = {});

    // Turns true as soon as Initialize has been called on the kit, not when a verdict has arrived.
    bool IsPurchaseVerificationInitialized() const { return purchaseVerificationInitialized; }
    bool AttributionInitialized() const { return attributionInitialized; }
    bool SocialInitialized() const;
    // Not const, because it stores a positive answer from the kit.
    bool GameMetricsInitialized();
    bool HasConsent() const;
    // Refers to the member, so it is valid only as long as the component.
    const std::string& attributionAppToken() const { return androidAppToken; }
    void SetAdvertiserTrackingStatus() {}

    /// Logs an error when the event has none.
    bool TryGetAttributionToken(const std::string& eventName, std::string& token) const;

    /// The add-on's verdict goes to the attribution kit.
    void VerifyPurchaseAndroid(const std::string& itemSku, const std::string& itemToken,
                               const std::string& developerPayload, const std::string& transactionId, double price,
                               const std::string& currencyCode);
    void VerifyPurchaseiOS(const std::string& receipt, const std::string& transactionId, const std::string& productId,
                           double price, const std::string& currencyCode);

private:
    // What a verdict needs for its event, kept until the kit answers.
    struct Purchase {
        std::string productId;
        std::string transactionId;
        kits::Money price;
    };

    void OnCreate() override;
    void OnFrame() override;

    void InitializeSDKs();
    void OnMediationInitialized();
    void InitializeAttribution();
    void TrackRetentionEvents();
    void InitializeSocial();
    static void SocialInitCallback();
    static void OnHideGame(bool /*gameShown*/) {}
    void InitializeAnalytics();
    void OnDependenciesChecked(kits::DependencyStatus status);
    void InitGameMetrics();

    void _SendAnalyticsEvent(const EventData& event) const;
    void _SendAttributionEvent(const EventData& event) const;
    void _SendGameMetricsEvent(const EventData& event);

    kits::VerificationKit::ResultHandler VerificationHandler(Purchase purchase);
    void OnVerified(const Purchase& purchase, kits::VerificationState state) const;

    // Settings bound in Describe; an initialize flag left false keeps this component from starting
    // that kit.
    bool dontDestroy = false;
    bool initializeSocial = false;
    bool initializeAnalytics = false;
    bool initializeAttribution = false;
    bool initializePurchaseVerification = false;
    std::vector<AttributionEvents> attributionEvents;
    kits::AttributionEnvironment attributionEnvironment = kits::AttributionEnvironment::Sandbox;
    std::string androidAppToken;
    std::string iosAppToken;
    bool initializeGameMetrics = false;

    // Readiness flags; once true, they are not reset while the component lives.
    bool gameMetricsInitialized = false;
    bool _analyticsInitialized = false;
    bool attributionInitialized = false;
    bool purchaseVerificationInitialized = false;
    std::future<kits::DependencyStatus> dependencyCheck; ///< Carries the worker thread's answer to the main thread.
};

} // namespace KestroLibrary
