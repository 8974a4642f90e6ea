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

Mutation Replace(std::string text, Span span, std::string_view with, std::string kind) {
    constexpr std::size_t LongestQuote = 60;
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(span.start), '\n') + 1;
    std::string story =
        fmt::format("{}: {:?} became {:?}", line, text.substr(span.start, std::min(span.length, LongestQuote)),
                    with.substr(0, LongestQuote));
    return {text.replace(span.start, span.length, with), std::move(kind), std::move(story)};
}

/// A key and its value as written on one line: `key: value` in YAML, `KEY = Text` in the strings file.
struct KeyValue {
    Span key;
    Span value;
};

std::vector<KeyValue> KeyValues(const std::string& text) {
    std::vector<KeyValue> found;
    for (const Span& word : Words(text)) {
        const std::size_t end = word.start + word.length;
        const std::size_t mark = text.compare(end, 2, ": ") == 0    ? end + 2
                                 : text.compare(end, 3, " = ") == 0 ? end + 3
                                                                    : 0;
        if (mark == 0)
            continue;
        const std::size_t valueEnd = std::min(text.find_first_of(",}]\n#", mark), text.size());
        if (valueEnd > mark && text[mark] != '{' && text[mark] != '[')
            found.push_back({word, {mark, valueEnd - mark}});
    }
    return found;
}

std::string_view TextOf(const std::string& text, Span span) {
    return std::string_view(text).substr(span.start, span.length);
}

/// A key written with one letter left out, as `rarty` for `rarity`.
Mutation SlipInKey(const std::string& original, const std::vector<KeyValue>& pairs, engine::Generator& whim) {
    const Span key = AnyOf(pairs, whim).key;
    std::string slipped(TextOf(original, key));
    slipped.erase(static_cast<std::size_t>(whim.Range(0, static_cast<int>(slipped.size()))), 1);
    return Replace(original, key, slipped, "key slip");
}

/// A value left empty: `name: ""`, or `KEY =` in the strings file.
Mutation EmptyValue(const std::string& original, const std::vector<KeyValue>& pairs, engine::Generator& whim) {
    const KeyValue pair = AnyOf(pairs, whim);
    const bool isStrings = original.compare(pair.key.start + pair.key.length, 3, " = ") == 0;
    return Replace(original, pair.value, isStrings ? "" : "\"\"", "emptied");
}

/// The value of a key copied over another value of the same key, as when an entry is copied and not all of it is
/// changed: two heroes of one name, or of one pair.
Mutation CopiedValue(const std::string& original, const std::vector<KeyValue>& pairs, engine::Generator& whim) {
    const KeyValue target = AnyOf(pairs, whim);
    std::vector<Span> others;
    for (const KeyValue& pair : pairs)
        if (TextOf(original, pair.key) == TextOf(original, target.key) &&
            TextOf(original, pair.value) != TextOf(original, target.value))
            others.push_back(pair.value);
    if (others.empty())
        return SlipInKey(original, pairs, whim);
    return Replace(original, target.value, TextOf(original, AnyOf(others, whim)), "value copied");
}

} // namespace

Mutation Mutation::Of(const std::string& original, engine::Generator& whim) {
    const std::vector<Span> numbers = Numbers(original), words = Words(original);
    // A changed number most often gets past the loader, so half of all mutations are such.
    if (!numbers.empty() && whim.Range(0, 2) == 0) {
        const Span number = AnyNumber(original, numbers, whim);
        const std::string_view written = TextOf(original, number);
        // A sign dropped or added keeps the size that the author had in mind.
        const bool negates = whim.Range(0, 4) == 0;
        const std::string negated =
            written.starts_with('-') ? std::string(written.substr(1)) : "-" + std::string(written);
        Mutation mutation = Replace(original, number, negates ? std::string_view(negated) : AnyOf(WildNumbers, whim),
                                    negates ? "negated" : "number");
        mutation.isNumber = true;
        return mutation;
    }

    const Span line = AnyOf(Runs(original, [](unsigned char c) { return c != '\n'; }), whim);
    const Span word = AnyOf(words, whim), other = AnyOf(words, whim);
    const std::vector<KeyValue> pairs = KeyValues(original);
    const std::size_t place = whim.Next() % original.size();
    switch (const int kind = whim.Range(0, 12); pairs.empty() && kind >= 8 && kind < 11 ? 6 : kind) {
    case 0: return Replace(original, {place, original.size() - place}, "", "cut short");
    case 1: return Replace(original, {place, 1}, AnyOf(WildCharacters, whim), "character");
    case 2: return Replace(original, {line.start, 0}, original.substr(line.start, line.length) + '\n', "line doubled");
    case 3: return Replace(original, word, AnyOf(WildWords, whim), "wild word");
    case 4:
    case 5: return Replace(original, word, original.substr(other.start, other.length), "word swapped");
    case 8: return SlipInKey(original, pairs, whim);
    case 9: return EmptyValue(original, pairs, whim);
    case 10: return CopiedValue(original, pairs, whim);
    case 11: return {"", "file removed", "the file is gone", false, true};
    default: return Replace(original, line, "", "line dropped");
    }
}
