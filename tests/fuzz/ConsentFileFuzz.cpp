/*
 * Feeds each input to the local mediation kit as its consent.json, then asks it for the user's
 * consent.
 */
#include "KitFilesFuzz.h"

#include "kits/local/LocalMediation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ReadKitFile("consent.json", data, size, [](const auto& folder, kits::AnswerQueue& answers) {
        const kits::LocalMediation mediation(folder, answers);
        (void)mediation.HasUserConsent();
    });
}
