/*
 * Splits a shader into tokens, then walks them from front to back and adds up the elements of the
 * declarations it recognises until the count passes a limit. Sizes in brackets are worked out by a
 * small recursive parser: Value calls Sum, Sum calls Product, Product calls Factor, and Factor
 * goes back to Value for an inner pair of brackets. The walk fills the tables of structures and
 * constants that later declarations look up, so the order of the text matters. Neither the tables
 * nor the count are reset, so an object serves one call of LineBeyond.
 */
#include "engine/render/gl/ShaderElements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

namespace engine {

namespace {

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsBuiltInType(const std::string& word) {
    static const std::set<std::string> Types = [] {
        std::set<std::string> types{"bool", "int", "uint", "float"};
        for (const char* prefix : {"vec", "bvec", "ivec", "uvec", "mat"})
            for (char size = '2'; size <= '4'; ++size)
                types.insert(prefix + std::string(1, size));
        for (char columns = '2'; columns <= '4'; ++columns)
            for (char rows = '2'; rows <= '4'; ++rows)
                types.insert(fmt::format("mat{}x{}", columns, rows));
        return types;
    }();
    // Looking for the word anywhere in the name covers sampler2D, samplerCube and isampler3D
    // alike.
    return Types.contains(word) || word.find("sampler") != word.npos;
}

} // namespace

// `lines` needs an entry for each character of `text`, since a token takes the line of its first
// character.
ShaderElements::ShaderElements(const std::string& text, const std::vector<int>& lines) {
    for (std::size_t at = 0; at < text.size();) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        // A dot stays within a word, so `light.color` is one token and `color` is not met as a
        // name of its own; `1.5` stays whole too.
        if (IsNameCharacter(text[at]))
            while (end < text.size() && (IsNameCharacter(text[end]) || text[end] == '.'))
                ++end;
        else if (text.compare(at, 2, "<<") == 0 || text.compare(at, 2, ">>") == 0)
            end = at + 2;
        tokens.push_back({text.substr(at, end - at), lines[at]});
        at = end;
    }
}

int ShaderElements::LineBeyond(double most) {
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        if (Is(at, "struct") && at + 2 < tokens.size() && Is(at + 2, "{")) {
            const std::string name = tokens[at + 1].text;
            const std::size_t close = Matching(at + 2);
            double inside = 0;
            for (std::size_t member = at + 3; member < close; ++member)
                if (IsType(member))
                    inside += Declaration(member, member);
            // `struct Light { vec3 a; float b[4]; }` gives 1 + 4 = 5, and a later `Light
            // lights[8]` adds 40. The structure adds nothing to the count until a variable is
            // declared with it.
            sizes[name] = std::max(1.0, inside);
            at = close;
            if (at + 1 < tokens.size() && !Is(at + 1, ";"))
                count += Declarators(at + 1, sizes[name], at);
        } else if (IsType(at)) {
            count += Declaration(at, at);
        }
        // `at` is past the last token when a structure's bracket is never closed, hence the clamp.
        if (count > most)
            return tokens[std::min(at, tokens.size() - 1)].line;
    }
    return 0;
}

bool ShaderElements::IsType(std::size_t at) const {
    return IsBuiltInType(tokens[at].text) || sizes.contains(tokens[at].text);
}

bool ShaderElements::IsName(std::size_t at) const {
    return at < tokens.size() && IsNameCharacter(tokens[at].text[0]) &&
           !std::isdigit(static_cast<unsigned char>(tokens[at].text[0]));
}

// Kinds of bracket are not told apart. If none closes, the result is tokens.size(); callers may
// step one beyond that, because Is() and IsName() check the range.
std::size_t ShaderElements::Matching(std::size_t open) const {
    int depth = 0;
    for (std::size_t at = open; at < tokens.size(); ++at) {
        const std::string& text = tokens[at].text;
        depth += text == "(" || text == "[" || text == "{" ? 1 : text == ")" || text == "]" || text == "}" ? -1 : 0;
        if (depth == 0)
            return at;
    }
    return tokens.size();
}

double ShaderElements::Declaration(std::size_t at, std::size_t& end) {
    const bool isConstant = at > 0 && Is(at - 1, "const");
    // A vec4 or a mat4 counts as one element, just as a float does.
    double each = sizes.contains(tokens[at].text) ? sizes[tokens[at].text] : 1;
    std::size_t next = at + 1;
    // Sizes may stand before the name as well as after it: `float[3] a[2]` makes `each` 3 here,
    // and Declarators makes it 6.
    for (; Is(next, "["); next = Matching(next) + 1)
        each *= Size(next);
    // A function's head or a constructor call such as `vec3(1)` is no variable. `end` is left
    // alone, so the caller goes on with the very next token.
    if (!IsName(next) || Is(next + 1, "("))
        return 0;
    return Declarators(next, each, end, isConstant);
}

double ShaderElements::Declarators(std::size_t at, double each, std::size_t& end, bool isConstant) {
    double total = 0;
    while (IsName(at)) {
        const std::string name = tokens[at].text;
        double elements = each;
        for (++at; Is(at, "["); at = Matching(at) + 1)
            elements *= Size(at);
        total += elements;
        if (Is(at, "=")) {
            const std::size_t from = ++at;
            // Brackets are stepped over whole, so the comma inside `vec2 a = vec2(1, 2), b` does
            // not end the value of `a`, and `b` is still counted.
            while (at < tokens.size() && !Is(at, ",") && !Is(at, ";") && !Is(at, ")"))
                at = Is(at, "(") || Is(at, "[") || Is(at, "{") ? Matching(at) + 1 : at + 1;
            // Stored before the next name is read, so that `const int a = 2, b = a * 3` gives 6
            // for `b`.
            if (isConstant)
                if (const std::optional<double> value = Value(from, at))
                    constants[name] = *value;
        }
        if (!Is(at, ","))
            break;
        ++at;
    }
    end = std::min(at, tokens.size() - 1);
    return total;
}

double ShaderElements::Size(std::size_t open) {
    // Empty brackets, an unknown size, zero and negative sizes all count as one, so no size can
    // shrink the total.
    const std::optional<double> value = Value(open + 1, Matching(open));
    return value && *value > 1 ? *value : 1;
}

std::optional<double> ShaderElements::Value(std::size_t from, std::size_t to) {
    std::size_t at = from;
    const std::optional<double> value = Sum(at, to);
    // Tokens left over mean that the range is not one expression: `2 3` has no value.
    return at == to ? value : std::nullopt;
}

std::optional<double> ShaderElements::Sum(std::size_t& at, std::size_t to) {
    std::optional<double> value = Product(at, to);
    while (value && at < to && (Is(at, "+") || Is(at, "-") || Is(at, "<<") || Is(at, ">>"))) {
        const std::string mark = tokens[at++].text;
        const std::optional<double> right = Product(at, to);
        if (!right)
            return std::nullopt;
        // A large shift is cut to 1024 before the cast, because converting a double beyond the
        // range of int is undefined.
        value = mark == "+"    ? *value + *right
                : mark == "-"  ? *value - *right
                : mark == "<<" ? std::ldexp(*value, static_cast<int>(std::min(*right, 1024.0)))
                               : std::ldexp(*value, -static_cast<int>(std::min(*right, 1024.0)));
    }
    return value;
}

std::optional<double> ShaderElements::Product(std::size_t& at, std::size_t to) {
    std::optional<double> value = Factor(at, to);
    while (value && at < to && (Is(at, "*") || Is(at, "/"))) {
        const bool times = Is(at++, "*");
        const std::optional<double> right = Factor(at, to);
        if (!right || (!times && *right == 0))
            return std::nullopt;
        // Works from the left in whole numbers: 7 / 2 * 2 is 3 * 2 = 6.
        value = times ? *value * *right : std::floor(*value / *right);
    }
    return value;
}

std::optional<double> ShaderElements::Factor(std::size_t& at, std::size_t to) {
    if (at >= to)
        return std::nullopt;
    if (Is(at, "-") || Is(at, "+")) {
        const bool negative = Is(at++, "-");
        const std::optional<double> value = Factor(at, to);
        return value && negative ? -*value : value;
    }
    if (Is(at, "(")) {
        const std::size_t close = Matching(at);
        // A bracket that closes outside the range has no value, which ends the parse in the
        // callers.
        const std::optional<double> value = close < to ? Value(at + 1, close) : std::nullopt;
        at = close + 1;
        return value;
    }
    const std::string& word = tokens[at++].text;
    if (const auto constant = constants.find(word); constant != constants.end())
        return constant->second;
    std::size_t used = 0;
    try {
        // Base 0 reads `0x10` as 16 and `010` as 8. `used` shows what is left over: `4u` passes,
        // `1.5` does not, and an unknown name throws and so has no value.
        const double number = static_cast<double>(std::stoull(word, &used, 0));
        if (used == word.size() || word.substr(used) == "u" || word.substr(used) == "U")
            return number;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace engine
