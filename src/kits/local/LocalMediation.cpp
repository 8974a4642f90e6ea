/*
 * Loads the saved consent, reports readiness through the answer queue, and serves the consent
 * dialogue, the status page and the impression count.
 */
#include "kits/local/LocalMediation.h"

#include "kits/LocalizationKit.h"

#include <nlohmann/json.hpp>

namespace kits {

LocalMediation::LocalMediation(const std::filesystem::path& folder, AnswerQueue& answers)
    : consentFile(folder, "consent.json"), answers(answers) {
    consentFile.ReadOrMoveAside([this](const nlohmann::json& saved) { consent = KitFile::Flag(saved, "given"); });
    // Posted rather than raised here, so that code can subscribe to Initialized after
    // construction. The flag is set first for handlers that ask.
    answers.Post([this] {
        initialized = true;
        Initialized.Raise();
    });
}

void LocalMediation::ShowConsentFlow(engine::Object& owner, ConsentHandler onCompleted) {
    // The owner may be destroyed before the player answers; the handler is then not called.
    const auto complete = [owner = engine::Ref(owner), onCompleted] {
        if (owner)
            onCompleted(std::nullopt);
    };
    consentDialogue.Open();
    for (const bool given : {true, false}) {
        consentDialogue.OnTap(given ? "ConsentAllow" : "ConsentDecline", [this, given, complete] {
            // Consent is stored before the answer is posted, so the handler already sees the new
            // value.
            SetConsent(given);
            consentDialogue.Close();
            answers.Post(complete);
        });
    }
}

void LocalMediation::SetConsent(bool given) {
    consent = given;
    consentFile.Write({{"given", given}});
}

void LocalMediation::ShowDebugger() {
    const auto yesOrNo = [](bool flag) { return Localized(flag ? "KIT_YES" : "KIT_NO"); };
    statusPage.Open();
    // The values are those at opening; the page does not follow later changes.
    statusPage.SetText("Started/Value", yesOrNo(initialized));
    statusPage.SetText("Consent/Value", yesOrNo(consent));
    statusPage.SetText("Impressions/Value", std::to_string(impressions));
    statusPage.OnTap("MediationClose", [this] { statusPage.Close(); });
}

void LocalMediation::RecordImpression(const RevenueSignal& revenuePaid, const AdInfo& ad) {
    ++impressions;
    revenuePaid.Raise(ad.adUnitId, ad);
}

} // namespace kits
