#pragma once

#include "engine/base/Signal.h"
#include "engine/reflect/Enum.h"
#include "kits/Kit.h"

#include <optional>

namespace kits {

struct AdInfo {
    std::string adUnitId;
    std::string format;
    std::string network;
    std::string placement;
    double revenue = 0; ///< US dollars.
};

struct AdReward {
    std::string Text() const { return std::to_string(amount) + " " + label; }

    std::string label;
    int amount = 0;
};

enum class AdErrorCode { NoFill, NotReady, Interrupted };
ENGINE_ENUM(AdErrorCode, NoFill, NotReady, Interrupted)

struct AdError {
    std::string Text() const { return engine::EnumName(code) + ": " + message; }

    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

/// A paid impression: the ad unit's identifier, and the ad.
using RevenueSignal = engine::Signal<std::string, AdInfo>;

/// How the full-screen ads of one format go. The callbacks do not say which request they answer.
struct AdCallbacks {
    /// Call it before attaching the handlers of a new request, so that this ad cannot pay an older one.
    void DetachAll();
    void Detach(const engine::Object& owner);

    engine::Signal<AdInfo> Displayed;
    engine::Signal<AdInfo> Clicked;
    engine::Signal<AdInfo, AdReward> RewardReceived; ///< Rewarded ads only.
    engine::Signal<AdInfo, AdError> DisplayFailed;
    engine::Signal<AdInfo, AdError> LoadFailed; ///< Interstitials only.
    engine::Signal<AdInfo> Hidden;

    /// Belongs to no request, so detaching leaves it alone.
    RevenueSignal RevenuePaid;
};

enum class ConsentFlowType { None, Terms, Detailed };
ENGINE_ENUM(ConsentFlowType, None, Terms, Detailed)

struct ConsentError {
    int code = 0;
    std::string message;
};

/// The ad-mediation kit. It starts by itself.
class MediationKit : public Kit {
public:
    using ConsentHandler = std::function<void(const std::optional<ConsentError>& error)>;

    virtual bool IsInitialized() const = 0;
    virtual bool HasUserConsent() const = 0;
    virtual ConsentFlowType GetConsentFlowType() const = 0;
    /// `onCompleted` does not run once `owner` is destroyed.
    virtual void ShowConsentFlow(engine::Object& owner, ConsentHandler onCompleted) = 0;
    virtual void ShowDebugger() = 0;

    engine::Signal<> Initialized;
    AdCallbacks Rewarded;
    AdCallbacks Interstitial;
    RevenueSignal BannerRevenuePaid;
    RevenueSignal MediumRectangleRevenuePaid;
};

inline MediationKit& Mediation() {
    return Current<MediationKit>();
}

} // namespace kits
