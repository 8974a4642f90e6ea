#include "KitFilesFuzz.h"

#include "kits/local/LocalNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ReadKitFile("notifications.json", data, size, [](const auto& folder, kits::AnswerQueue&) {
        kits::LocalNotifications notifications(folder);
        // A new one is written out with those that were read.
        (void)notifications.Send({"Gift", "Ready", engine::Clock::Now()}, "channel");
    });
}
