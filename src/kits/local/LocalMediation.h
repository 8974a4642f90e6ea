/*
 * Declares the mediation kit, which holds the state that other code asks about or adds to:
 * readiness, consent and the number of impressions. Consent alone is saved; the rest starts afresh
 * in each run.
 */
#pragma once

#include "kits/MediationKit.h"
#include "kits/local/AnswerQueue.h"
#include "kits/local/KitFile.h"
#include "kits/local/KitScreen.h"

namespace kits {

/// The consent dialogue, whose answer is kept in consent.json, and the status page. LocalAds raises the ad callbacks.
class LocalMediation final : public MediationKit {
public:
    LocalMediation(const std::filesystem::path& folder, AnswerQueue& answers);

    bool IsInitialized() const override { return initialized; }
    bool HasUserConsent() const override { return consent; }
    ConsentFlowType GetConsentFlowType() const override { return ConsentFlowType::Detailed; }
    void ShowConsentFlow(engine::Object& owner, ConsentHandler onCompleted) override;
    void ShowDebugger() override;

    /// Counts an impression and raises its revenue.
    void RecordImpression(const RevenueSignal& revenuePaid, const AdInfo& ad);
    void CheckScreens() const {
        consentDialogue.Check();
        statusPage.Check();
    }

private:
    void SetConsent(bool given);

    KitFile consentFile;
    AnswerQueue& answers;
    // A widget that the code reaches has to be listed here as well, or CheckScreens does not look
    // for it.
    KitScreen consentDialogue{"consent",
                              {{"ConsentAllow", KitWidget::Kind::Button}, {"ConsentDecline", KitWidget::Kind::Button}}};
    KitScreen statusPage{"mediation_status",
                         {{"Started/Value", KitWidget::Kind::Text},
                          {"Consent/Value", KitWidget::Kind::Text},
                          {"Impressions/Value", KitWidget::Kind::Text},
                          {"MediationClose", KitWidget::Kind::Button}}};
    // Turns true with the answer that the constructor posts, not in the constructor itself.
    bool initialized = false;
    // False until the player allows it or the file says so.
    bool consent = false;
    int impressions = 0;
};

} // namespace kits
