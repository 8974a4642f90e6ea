#pragma once

#include "kits/LocalizationKit.h"

#include <map>

namespace kits {

/// Localisation from lines of `KEY = Text`, in UTF-8 with or without a byte-order mark, and with line ends of either
/// kind. A line that begins with '#' is a comment, and "\n" in a text breaks the line. A key is written once, and
/// has a text. A byte that is not UTF-8, or a control character other than a tab, is refused at its line.
class StringTable final : public LocalizationKit {
public:
    void Parse(const engine::TextAsset& strings) override;
    std::string Get(const std::string& key) const override;
    bool Has(const std::string& key) const { return texts.contains(key); }

private:
    std::map<std::string, std::string> texts;
};

} // namespace kits
