/*
 * Feeds arbitrary bytes to the remote configuration as remote-config.json, then asks for a number,
 * a text, a priority and a list, so that each of these conversions meets whatever the file held.
 */
#include "KitFilesFuzz.h"

#include "kits/local/LocalRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ReadKitFile("remote-config.json", data, size, [](const auto& folder, kits::AnswerQueue&) {
        kits::LocalRemoteConfig config;
        config.Load(folder);
        (void)config.Get("altLevels", 0);
        (void)config.Get("ad_break_int_title", std::string("AD BREAK"));
        (void)config.Get("whitelist_priorityLevel", kits::EventPriority::P2);
        (void)config.Get("additional_whiteListCountries", std::vector<std::string>());
    });
}
