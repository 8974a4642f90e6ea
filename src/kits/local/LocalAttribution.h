/*
 * Declares a tracker that only writes to its sink and a verifier that also answers through a
 * queue. Both keep references, so the sink and the queue must outlive them.
 */
#pragma once

#include "kits/AttributionKit.h"
#include "kits/local/AnswerQueue.h"
#include "kits/local/EventJournal.h"

namespace kits {

/// Writes the attribution events to a sink, without the app token.
class LocalAttribution final : public AttributionKit {
public:
    explicit LocalAttribution(EventSink& sink) : sink(sink) {}

    void Start(const AttributionConfig& config) override;
    void Track(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& record) override;

private:
    EventSink& sink;
};

/// Has no store to ask, so it verifies nothing.
class LocalVerification : public VerificationKit {
public:
    LocalVerification(EventSink& sink, AnswerQueue& answers) : sink(sink), answers(answers) {}

    void Initialize(const AttributionConfig& config) override;
    void VerifyAndroid(const std::string& itemSku, const std::string& itemToken, const std::string& developerPayload,
                       ResultHandler onResult) override;
    void VerifyIos(const std::string& receipt, const std::string& transactionId, const std::string& productId,
                   ResultHandler onResult) override;

private:
    // A derived class can override this to give another result, or none, without touching how
    // requests are written and answered.
    virtual std::optional<VerificationState> Verdict() const { return VerificationState::NotVerified; }
    // Both platforms' requests end here, with the product id as the one detail kept.
    void Verify(const std::string& productId, ResultHandler onResult);

    EventSink& sink;
    AnswerQueue& answers;
};

} // namespace kits
