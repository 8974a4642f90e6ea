#include "engine/content/NameSlips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine::NameSlips {
namespace {

/// Letters in the shortest name that may be taken for another with one slip.
constexpr std::size_t ShortestSlippedName = 3;
/// A name may be this many letters from the one meant, for each ShortestSlippedName of its letters.
constexpr std::size_t SlipsPerName = 1;

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Letters left out, added, changed, or swapped with their neighbour, that make one text the other.
std::size_t Distance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> cost(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        cost[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        cost[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            cost[i][j] = std::min({cost[i - 1][j] + 1, cost[i][j - 1] + 1,
                                   cost[i - 1][j - 1] + static_cast<std::size_t>(a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                cost[i][j] = std::min(cost[i][j], cost[i - 2][j - 2] + 1);
        }
    return cost[a.size()][b.size()];
}

} // namespace

bool IsSlipOf(const std::string& written, const std::string& meant) {
    const std::string a = Lowered(written), b = Lowered(meant);
    return a == b || (std::min(a.size(), b.size()) >= ShortestSlippedName && Distance(a, b) <= 1);
}

std::optional<std::string> Nearest(const std::string& written, const std::vector<std::string>& known) {
    const std::size_t allowed = std::max<std::size_t>(1, written.size() / ShortestSlippedName * SlipsPerName);
    std::optional<std::string> nearest;
    std::size_t best = allowed + 1;
    for (const std::string& name : known) {
        if (name == written || std::min(name.size(), written.size()) < ShortestSlippedName)
            continue;
        if (const std::size_t distance = Distance(Lowered(written), Lowered(name)); distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

std::string Suggestion(const std::string& written, const std::vector<std::string>& known) {
    const std::optional<std::string> nearest = Nearest(written, known);
    return nearest ? fmt::format("; is it '{}'?", *nearest) : "";
}

} // namespace engine::NameSlips
