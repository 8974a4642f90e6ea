#pragma once

#include "engine/reflect/Enum.h"
#include "kits/Kit.h"
#include "kits/Parameters.h"

#include <optional>

namespace kits {

enum class ProgressionStatus { Start, Complete, Fail };
ENGINE_ENUM(ProgressionStatus, Start, Complete, Fail)

enum class ResourceFlow { Source, Sink };
ENGINE_ENUM(ResourceFlow, Source, Sink)

enum class AdAction { Show, Clicked, FailedShow, RewardReceived };
ENGINE_ENUM(AdAction, Show, Clicked, FailedShow, RewardReceived)

enum class AdFormat { RewardedVideo, Interstitial, Banner };
ENGINE_ENUM(AdFormat, RewardedVideo, Interstitial, Banner)

/// The name under which ad events report the ad kit.
inline constexpr const char* AdKitName = "applovin";

/// The game-analytics kit: how the game is played.
class AnalyticsKit : public Kit {
public:
    virtual void Initialize() = 0;
    virtual bool WasInitializeCalled() const = 0;

    /// `path` is colon-separated, as in "OpenGameMenu:StoreMenu".
    virtual void Design(const std::string& path, std::optional<float> value = {}, const Parameters& fields = {}) = 0;
    virtual void Progression(ProgressionStatus status, const std::string& first, const std::string& second,
                             const std::string& third = "") = 0;
    virtual void Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId) = 0;
    virtual void Ad(AdAction action, AdFormat format, const std::string& adKit, const std::string& placement) = 0;
    virtual void SetCustomDimension01(const std::string& value) = 0;

    /// The resource event for coins: the currency "Coins", with the item id "Coins" followed by the amount.
    void Coins(ResourceFlow flow, int amount, const std::string& itemType) {
        Resource(flow, "Coins", amount, itemType, "Coins" + std::to_string(amount));
    }
};

inline AnalyticsKit& Analytics() {
    return Current<AnalyticsKit>();
}

} // namespace kits
