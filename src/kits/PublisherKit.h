#pragma once

#include "engine/base/Signal.h"
#include "kits/Kit.h"
#include "kits/Parameters.h"

#include <optional>

namespace kits {

/// A level's start or end. The game has no scores, rewards or level collections to report.
struct LevelEvent {
    int level = 0;
    int attempt = 0;
    Parameters additionalData;
    std::string missionType = "Level";
    std::string missionName = "Level";
};

struct Item {
    std::string name;
    std::string type;
    int amount = 0;
};

struct Money {
    std::string currencyCode;
    double amount = 0;
};

/// One side of a transaction.
struct Goods {
    static Goods Coins(int amount) { return {.virtualCurrencies = {{"coins", "coins", amount}}}; }

    std::vector<Item> virtualCurrencies;
    std::vector<Item> items;
    std::optional<Money> realCurrency;
};

/// An exchange, always reported as one whose receipt was not validated.
struct Transaction {
    std::string name;
    Goods spent;
    Goods received;
    std::string location = "General";
    std::string productId;
    std::string transactionId;
};

/// A delivered purchase, for the publisher to check against the store.
struct PurchaseToValidate {
    std::string productId;
    std::string transactionId;
    std::string receiptPayload; ///< Never logged.
    Goods received;
    std::string location;
};

/// The base of the game's own events for the publisher's analytics.
class GameEvent {
public:
    GameEvent(Parameters additionalData, bool isCalledExplicitly)
        : additionalData(std::move(additionalData)), isCalledExplicitly(isCalledExplicitly) {}
    virtual ~GameEvent() = default;

    GameEvent& AddParam(std::string name, Parameter::Value value);
    virtual const std::string& GetAttributionPayloadEventName() const = 0;
    /// Sends the event.
    virtual void Fire() const;

    const Parameters& Params() const { return parameters; }
    const Parameters& AdditionalData() const { return additionalData; }
    bool IsCalledExplicitly() const { return isCalledExplicitly; }

private:
    Parameters parameters;
    Parameters additionalData;
    bool isCalledExplicitly;
};

/// The publisher's kit: its analytics and purchase validation. Its ads, remote configuration and localisation have
/// interfaces of their own.
class PublisherKit : public Kit {
public:
    virtual void GameStart() = 0;
    virtual void LevelStart(const LevelEvent& level) = 0;
    virtual void LevelComplete(const LevelEvent& level) = 0;
    virtual void LevelFail(const LevelEvent& level) = 0;
    virtual void FeatureUnlocked(const std::string& name, const std::string& type) = 0;
    virtual void Economy(const Transaction& transaction) = 0;
    virtual void InAppPurchase(const Transaction& transaction) = 0;
    virtual void ShopEntered(const std::string& shop) = 0;
    /// `action` is the control's label and `name` its path.
    virtual void UiInteraction(const std::string& action, const std::string& name) = 0;
    virtual void Custom(const GameEvent& event) = 0;
    /// May throw.
    virtual void ValidateAndLog(const PurchaseToValidate& purchase) = 0;

    /// Raised once, when the remote configuration has arrived.
    engine::Signal<> Initialized;
};

inline PublisherKit& Publisher() {
    return Current<PublisherKit>();
}

} // namespace kits
