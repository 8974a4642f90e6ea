#include "kits/local/StringTable.h"

#include "engine/content/Node.h"

#include <fmt/format.h>

#include <sstream>

namespace kits {

namespace {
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
    std::istringstream lines(strings.Text());
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == std::string::npos)
            throw engine::ContentError(fmt::format("content/{}.txt:{}: expected KEY = Text", strings.Path(), number));
        texts[Trimmed(line.substr(0, equals))] = WithLineBreaks(Trimmed(line.substr(equals + 1)));
    }
}

std::string StringTable::Get(const std::string& key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? key : found->second;
}

} // namespace kits
