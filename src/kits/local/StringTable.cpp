#include "kits/local/StringTable.h"

#include "engine/content/Node.h"

#include <fmt/format.h>

#include <sstream>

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
} // namespace

void StringTable::Parse(const engine::TextAsset& strings) {
    std::string_view text = strings.Text();
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::istringstream lines{std::string(text)};
    std::map<std::string, int> lineOf;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == std::string::npos)
            throw engine::ContentError(fmt::format("content/{}.txt:{}: expected KEY = Text", strings.Path(), number));
        const std::string key = Trimmed(line.substr(0, equals));
        if (const auto [first, isNew] = lineOf.try_emplace(key, number); !isNew)
            throw engine::ContentError(fmt::format("content/{}.txt:{}: the key {} is also on line {}", strings.Path(),
                                                   number, key, first->second));
        texts[key] = WithLineBreaks(Trimmed(line.substr(equals + 1)));
    }
}

std::string StringTable::Get(const std::string& key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? key : found->second;
}

} // namespace kits
