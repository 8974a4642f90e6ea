/*
 * Writes attribution and purchase-verification calls to the sink, both under the same kit name.
 * Tracking is done once the event is written, while a verification also posts an answer that hands
 * its handler the verdict later.
 */
#include "kits/local/LocalAttribution.h"

namespace kits {

using engine::EnumName;

namespace {
constexpr const char* KitName = "attribution";
}

void LocalAttribution::Start(const AttributionConfig& config) {
    sink.Write(KitName, "AttributionStarted",
               {{"environment", EnumName(config.environment)},
                {"logLevel", EnumName(config.logLevel)},
                {"maySuppressLog", config.maySuppressLog},
                {"sendInBackground", config.sendInBackground}});
}

void LocalAttribution::Track(const AttributionEvent& event) {
    Parameters fields{{"token", event.token}};
    Append(fields, "callback.", event.callbackParameters);
    // Revenue is written only when the event has some: 4.99 USD gives revenue.amount 4.99 and
    // revenue.currency USD. The transaction id below is written even when it is empty.
    if (event.revenue)
        Append(fields, "revenue.", {{"amount", event.revenue->amount}, {"currency", event.revenue->currencyCode}});
    fields.push_back({"transactionId", event.transactionId});
    sink.Write(KitName, "Track", fields);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& record) {
    sink.Write(KitName, "AdRevenue",
               {{"source", record.source},
                {"revenue.amount", record.revenue.amount},
                {"revenue.currency", record.revenue.currencyCode},
                {"network", record.network},
                {"adUnit", record.adUnit},
                {"placement", record.placement}});
}

void LocalVerification::Initialize(const AttributionConfig& config) {
    sink.Write(KitName, "VerificationStarted",
               {{"environment", EnumName(config.environment)}, {"logLevel", EnumName(config.logLevel)}});
}

// The purchase token and the developer payload are dropped, so only the product reaches the sink.
void LocalVerification::VerifyAndroid(const std::string& itemSku, const std::string&, const std::string&,
                                      ResultHandler onResult) {
    Verify(itemSku, std::move(onResult));
}

void LocalVerification::VerifyIos(const std::string&, const std::string&, const std::string& productId,
                                  ResultHandler onResult) {
    Verify(productId, std::move(onResult));
}

void LocalVerification::Verify(const std::string& productId, ResultHandler onResult) {
    sink.Write(KitName, "Verify", {{"productId", productId}});
    // Verdict is asked when the answer runs, not when the request is made, so this object must
    // still exist then.
    answers.Post([this, onResult] { onResult(Verdict()); });
}

} // namespace kits
