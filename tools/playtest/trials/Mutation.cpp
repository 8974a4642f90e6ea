#include "playtest/trials/Mutation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace {

constexpr std::string_view WildNumbers[] = {"0",      "0",          "-1",          "-1000", "0.000001", "1000",
                                            "100000", "2147483647", "-2147483648", "1e30",  "-1e30",    "1e-30"};
constexpr std::string_view WildWords[] = {"", "~", "[]", "{}", "\"\"", ".", "..", "remove", "true", "$x", "*x", "nan"};
constexpr std::string_view WildCharacters[] = {"",  "{", "}",  "[",  "]",    ":",      "\"",
                                               "<", "#", "\t", "\n", "\xff", {"\0", 1}};

struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
};

template <class List>
auto AnyOf(const List& list, engine::Generator& whim) {
    return list[whim.Next() % std::size(list)];
}

/// The longest runs of characters that pass the test.
template <class Test>
std::vector<Span> Runs(const std::string& text, Test belongs) {
    std::vector<Span> runs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!belongs(static_cast<unsigned char>(text[i])))
            continue;
        if (runs.empty() || runs.back().start + runs.back().length != i)
            runs.push_back({i, 0});
        ++runs.back().length;
    }
    return runs;
}

std::vector<Span> Words(const std::string& text) {
    return Runs(text, [](unsigned char c) {
        return std::isalnum(c) || std::string_view("_-./#$").find(c) != std::string_view::npos;
    });
}

std::vector<Span> Numbers(const std::string& text) {
    std::vector<Span> words = Words(text);
    std::erase_if(words, [&](const Span& word) {
        return text.substr(word.start, word.length).find_first_not_of("-.0123456789") != std::string::npos ||
               !std::isdigit(static_cast<unsigned char>(text[word.start + word.length - 1]));
    });
    return words;
}

/// Each key that has numbers is as likely as any other, or positions would crowd out the rare counts and times.
Span AnyNumber(const std::string& text, const std::vector<Span>& numbers, engine::Generator& whim) {
    std::map<std::string, std::vector<Span>> byKey;
    for (const Span& number : numbers) {
        const std::size_t end = std::min(text.find_last_of(":=", number.start), number.start);
        const std::size_t start = text.find_last_of(" {\n", end) + 1;
        byKey[text.substr(start, end - start)].push_back(number);
    }
    return AnyOf(std::next(byKey.begin(), whim.Range(0, static_cast<int>(byKey.size())))->second, whim);
}

Mutation Replace(std::string text, Span span, std::string_view with) {
    constexpr std::size_t LongestQuote = 60;
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(span.start), '\n') + 1;
    std::string story =
        fmt::format("{}: {:?} became {:?}", line, text.substr(span.start, std::min(span.length, LongestQuote)),
                    with.substr(0, LongestQuote));
    return {text.replace(span.start, span.length, with), std::move(story)};
}

} // namespace

Mutation Mutation::Of(const std::string& original, engine::Generator& whim) {
    const std::vector<Span> numbers = Numbers(original), words = Words(original);
    // A changed number most often gets past the loader, so half of all mutations are such.
    if (!numbers.empty() && whim.Range(0, 2) == 0) {
        Mutation mutation = Replace(original, AnyNumber(original, numbers, whim), AnyOf(WildNumbers, whim));
        mutation.isNumber = true;
        return mutation;
    }

    const Span line = AnyOf(Runs(original, [](unsigned char c) { return c != '\n'; }), whim);
    const Span word = AnyOf(words, whim), other = AnyOf(words, whim);
    const std::size_t place = whim.Next() % original.size();
    switch (whim.Range(0, 8)) {
    case 0: return Replace(original, {place, original.size() - place}, "");
    case 1: return Replace(original, {place, 1}, AnyOf(WildCharacters, whim));
    case 2: return Replace(original, {line.start, 0}, original.substr(line.start, line.length) + '\n');
    case 3: return Replace(original, word, AnyOf(WildWords, whim));
    case 4:
    case 5: return Replace(original, word, original.substr(other.start, other.length));
    default: return Replace(original, line, "");
    }
}
