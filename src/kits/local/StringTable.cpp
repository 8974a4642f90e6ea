#include "kits/local/StringTable.h"

#include "engine/content/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace kits {

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string Trimmed(const std::string& text) {
    constexpr const char* Blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string WithLineBreaks(std::string text) {
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, 1, '\n');
    return text;
}

/// A line ends with LF, CR LF or a lone CR, as editors write them.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        if (text[at] == '\r' || text[at] == '\n')
            lines.emplace_back();
        else
            lines.back() += text[at];
    }
    return lines;
}

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsKeyCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}
} // namespace

void StringTable::Parse(const engine::TextAsset& strings) {
    std::string_view text = strings.Text();
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    const auto refuse = [&](int number, const std::string& what) {
        return engine::ContentError(fmt::format("content/{}.txt:{}: {}", strings.Path(), number, what));
    };
    // Lookups match a key exactly, so keys that differ only in case are one key written twice.
    std::map<std::string, std::pair<std::string, int>> byLowered;
    int number = 0;
    for (std::string line : LinesOf(text)) {
        ++number;
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == std::string::npos)
            throw refuse(number, "expected KEY = Text");
        const std::string key = Trimmed(line.substr(0, equals));
        if (!std::ranges::all_of(key, IsKeyCharacter))
            throw refuse(number, fmt::format("the key '{}' has more than letters, digits and _", key));
        if (const auto [first, isNew] = byLowered.try_emplace(Lowered(key), key, number); !isNew)
            throw refuse(number, fmt::format("the key {} is also on line {}{}", key, first->second.second,
                                             first->second.first == key ? "" : ", as " + first->second.first));
        // A caption shown with no text looks like a fault of the game, not of the file.
        std::string shown = WithLineBreaks(Trimmed(line.substr(equals + 1)));
        if (shown.empty())
            throw refuse(number, fmt::format("the key {} has no text after its '='", key));
        texts[key] = std::move(shown);
    }
}

std::string StringTable::Get(const std::string& key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? key : found->second;
}

} // namespace kits
