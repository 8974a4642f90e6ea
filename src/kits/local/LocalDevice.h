#pragma once

#include "kits/BrowserKit.h"
#include "kits/HapticsKit.h"
#include "kits/local/LocalKitOptions.h"

namespace kits {

/// Haptics as a controller's rumble, and links in the system's browser, as far as the options lead there.
class LocalDevice final : public HapticsKit, public BrowserKit {
public:
    explicit LocalDevice(LocalKitOptions options) : options(std::move(options)) {}

    void Play(Haptic pattern) override;
    void Open(const std::string& address) override { options.openLink(address); }

private:
    LocalKitOptions options;
};

} // namespace kits
