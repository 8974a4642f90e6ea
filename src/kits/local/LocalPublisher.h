#pragma once

#include "kits/PublisherKit.h"
#include "kits/local/EventJournal.h"
#include "kits/local/FieldList.h"

namespace kits {

/// Writes the publisher's events to a sink. It notes a purchase but checks no receipt.
class LocalPublisher : public PublisherKit {
public:
    explicit LocalPublisher(EventSink& sink) : sink(sink) {}

    void GameStart() override;
    void LevelStart(const LevelEvent& level) override;
    void LevelComplete(const LevelEvent& level) override;
    void LevelFail(const LevelEvent& level) override;
    void FeatureUnlocked(const std::string& name, const std::string& type) override;
    void Economy(const Transaction& transaction) override;
    void InAppPurchase(const Transaction& transaction) override;
    void ShopEntered(const std::string& shop) override;
    void UiInteraction(const std::string& action, const std::string& name) override;
    void Custom(const GameEvent& event) override;
    void ValidateAndLog(const PurchaseToValidate& purchase) override;

private:
    void Write(const std::string& event, const Parameters& fields = {}) { sink.Write("publisher", event, fields); }

    EventSink& sink;
    FieldList customFields; ///< Custom events come with each enemy's death.
};

} // namespace kits
