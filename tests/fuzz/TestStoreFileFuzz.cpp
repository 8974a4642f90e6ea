/*
 * Feeds arbitrary bytes to the test store as test-store.json; building the store is the whole
 * exercise, as nothing is asked of it afterwards.
 */
#include "KitFilesFuzz.h"

#include "kits/local/TestStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ReadKitFile("test-store.json", data, size, [](const auto& folder, kits::AnswerQueue& answers) {
        const kits::TestStore store(folder, answers, [] { return kits::PurchaseFate::Offered; });
    });
}
