/*
 * Declares the interfaces through which the game reports events and ad revenue and has purchases
 * verified, with the records they take. Callers fill in a record and pass it to the current kit,
 * reached through the two functions at the end. Verification answers through a handler instead of
 * a return value.
 */
#pragma once

#include "kits/PublisherKit.h"

#include "engine/reflect/Enum.h"

namespace kits {

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };
// Lists the names a second time, so a new value must be added in both places.
ENGINE_ENUM(AttributionEnvironment, Sandbox, Production)

enum class KitLogLevel { Info, Warning, Silent };
ENGINE_ENUM(KitLogLevel, Info, Warning, Silent)

struct AttributionConfig {
    std::string appToken; ///< Never logged.
    // Production must be chosen explicitly; a config left at its defaults stays in the sandbox.
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    KitLogLevel logLevel = KitLogLevel::Info;
    bool maySuppressLog = false;
    bool sendInBackground = false;
};

struct AttributionEvent {
    std::string token;
    Parameters callbackParameters;
    // Empty for an event that brings in no money, which differs from an amount of 0.
    std::optional<Money> revenue;
    std::string transactionId;
};

struct AdRevenue {
    std::string source;
    // Not optional here, unlike in AttributionEvent.
    Money revenue;
    std::string network;
    std::string adUnit;
    std::string placement;
};

/// The attribution kit: where players and revenue come from.
class AttributionKit : public Kit {
public:
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void Track(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

// The numbers are written out, so reordering the names does not change them. A handler gets this
// as an optional and must check for an empty one, which is distinct from Unknown.
enum class VerificationState { Passed = 0, Failed = 1, Unknown = 2, NotVerified = 3 };

/// The attribution kit's purchase-verification add-on.
class VerificationKit : public Kit {
public:
    using ResultHandler = std::function<void(std::optional<VerificationState>)>;

    // Takes the same type of config as AttributionKit::Start, so one filled-in config can serve
    // both.
    virtual void Initialize(const AttributionConfig& config) = 0;
    virtual void VerifyAndroid(const std::string& itemSku, const std::string& itemToken,
                               const std::string& developerPayload, ResultHandler onResult) = 0;
    virtual void VerifyIos(const std::string& receipt, const std::string& transactionId, const std::string& productId,
                           ResultHandler onResult) = 0;
};

inline AttributionKit& Attribution() {
    return Current<AttributionKit>();
}

inline VerificationKit& Verification() {
    return Current<VerificationKit>();
}

} // namespace kits
