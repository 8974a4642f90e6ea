#pragma once

#include "kits/Kit.h"

#include <string>
#include <vector>

namespace kits {

enum class EventPriority { P0 = 0, P1, P2, P3, P4, P5 };

/// The publisher's remote configuration. A key without a value of the default's type answers the default.
class RemoteConfigKit : public Kit {
public:
    virtual int Get(const std::string& key, int fallback) const = 0;
    virtual EventPriority Get(const std::string& key, EventPriority fallback) const = 0;
    virtual std::string Get(const std::string& key, const std::string& fallback) const = 0;
    virtual std::vector<std::string> Get(const std::string& key, const std::vector<std::string>& fallback) const = 0;
};

inline RemoteConfigKit& RemoteConfig() {
    return Current<RemoteConfigKit>();
}

} // namespace kits
