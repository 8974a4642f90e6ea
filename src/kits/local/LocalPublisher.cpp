/*
 * Turns the publisher's game events into named lists of flat fields and hands each to Write.
 * Nested data such as levels, transactions and goods is flattened by the helpers at the top, which
 * put where a value came from in its field name.
 */
#include "kits/local/LocalPublisher.h"

#include <fmt/format.h>

namespace kits {

namespace {

// Each item gives three fields with its index in the name: the first of "spent.items" gives
// spent.items[0].name, .type and .amount. An empty list adds nothing.
void AppendItems(Parameters& fields, const std::string& list, const std::vector<Item>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        Append(fields, fmt::format("{}[{}].", list, i),
               {{"name", items[i].name}, {"type", items[i].type}, {"amount", items[i].amount}});
}

void AppendGoods(Parameters& fields, const std::string& side, const Goods& goods) {
    AppendItems(fields, side + ".virtualCurrencies", goods.virtualCurrencies);
    AppendItems(fields, side + ".items", goods.items);
    // Real money is optional and leaves no fields when absent.
    if (const auto& money = goods.realCurrency)
        Append(fields, side + ".realCurrency.", {{"code", money->currencyCode}, {"amount", money->amount}});
}

Parameters FieldsOf(const LevelEvent& level) {
    Parameters fields{{"level", level.level},
                      {"attempt", level.attempt},
                      {"missionType", level.missionType},
                      {"missionName", level.missionName}};
    Append(fields, "data.", level.additionalData);
    return fields;
}

Parameters FieldsOf(const Transaction& transaction) {
    Parameters fields{{"name", transaction.name}};
    AppendGoods(fields, "spent", transaction.spent);
    AppendGoods(fields, "received", transaction.received);
    // The empty prefix leaves these names as they are. The receipt status is a fixed text,
    // whatever the transaction holds.
    Append(fields, "",
           {{"location", transaction.location},
            {"productId", transaction.productId},
            {"transactionId", transaction.transactionId},
            {"receiptStatus", "NoValidation"}});
    return fields;
}

} // namespace

void LocalPublisher::GameStart() {
    Write("GameStart");
}

void LocalPublisher::LevelStart(const LevelEvent& level) {
    Write("LevelStart", FieldsOf(level));
}

void LocalPublisher::LevelComplete(const LevelEvent& level) {
    Write("LevelComplete", FieldsOf(level));
}

void LocalPublisher::LevelFail(const LevelEvent& level) {
    Write("LevelFail", FieldsOf(level));
}

void LocalPublisher::FeatureUnlocked(const std::string& name, const std::string& type) {
    Write("FeatureUnlocked", {{"name", name}, {"type", type}});
}

void LocalPublisher::Economy(const Transaction& transaction) {
    Write("Economy", FieldsOf(transaction));
}

// Has the same fields as Economy; only the event name tells the two apart.
void LocalPublisher::InAppPurchase(const Transaction& transaction) {
    Write("InAppPurchase", FieldsOf(transaction));
}

void LocalPublisher::ShopEntered(const std::string& shop) {
    Write("ShopEntered", {{"shop", shop}});
}

void LocalPublisher::UiInteraction(const std::string& action, const std::string& name) {
    Write("UiInteraction", {{"action", action}, {"name", name}});
}

void LocalPublisher::Custom(const GameEvent& event) {
    // The field list is kept between events, so it is emptied first; otherwise the last event's
    // fields could be written again.
    customFields.Clear();
    customFields.Put("name", event.GetAttributionPayloadEventName());
    customFields.Put("parameters.", event.Params());
    customFields.Put("data.", event.AdditionalData());
    // Written only when true, so a missing field means false.
    if (event.IsCalledExplicitly())
        customFields.Put("calledExplicitly", true);
    Write("Custom", customFields.Written());
}

// Logs the purchase through Write, like the other events, and gives back no result.
void LocalPublisher::ValidateAndLog(const PurchaseToValidate& purchase) {
    Parameters fields{{"productId", purchase.productId}, {"transactionId", purchase.transactionId}};
    AppendGoods(fields, "received", purchase.received);
    fields.push_back({"location", purchase.location});
    Write("ValidatePurchase", fields);
}

} // namespace kits
