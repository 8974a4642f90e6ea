#pragma once

#include "engine/content/Asset.h"
#include "kits/Kit.h"

namespace kits {

/// The publisher's localisation.
class LocalizationKit : public Kit {
public:
    /// Throws a ContentError for a line that makes no sense.
    virtual void Parse(const engine::TextAsset& strings) = 0;
    /// A missing key shows as itself.
    virtual std::string Get(const std::string& key) const = 0;
};

inline LocalizationKit& Localization() {
    return Current<LocalizationKit>();
}

inline std::string Localized(const std::string& key) {
    return Localization().Get(key);
}

} // namespace kits
