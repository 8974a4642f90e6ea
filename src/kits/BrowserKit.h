/*
 * Reaches the installed browser through Browser(), which throws when none has been installed.
 */
#pragma once

#include "kits/Kit.h"

#include <string>

namespace kits {

/// The device's browser.
class BrowserKit : public Kit {
public:
    virtual void Open(const std::string& address) = 0;
};

inline BrowserKit& Browser() {
    return Current<BrowserKit>();
}

} // namespace kits
