#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Counts the elements of the variables that a shader's code declares, arrays and structures multiplied out, since
/// the compiler makes room for each. An array's size is a constant, which may be worked out from others declared
/// `const`; one that cannot be worked out is the compiler's own error and counts as one.
class ShaderElements {
public:
    /// `code` as the preprocessor reads it, with its comments blank; `lines` gives each character's line.
    ShaderElements(const std::string& code, const std::vector<int>& lines);

    /// The line of the declaration that brings the count past `most`, or 0.
    int LineBeyond(double most);

private:
    /// A word, a number or a mark of the code.
    struct Token {
        std::string text;
        int line = 1;
    };

    bool Is(std::size_t at, std::string_view text) const { return at < tokens.size() && tokens[at].text == text; }
    bool IsType(std::size_t at) const;
    bool IsName(std::size_t at) const;
    /// The bracket that closes the one at `open`.
    std::size_t Matching(std::size_t open) const;

    /// The type at `at`, perhaps with sizes, and its declarators; `end` is left at the last token read.
    double Declaration(std::size_t at, std::size_t& end);
    /// Names with their sizes and first values, parted by commas, up to the end of the declaration.
    double Declarators(std::size_t at, double each, std::size_t& end, bool isConstant = false);
    /// Of the brackets that open at `open`.
    double Size(std::size_t open);

    /// The whole number that the tokens from `from` to `to` make, if they make one.
    std::optional<double> Value(std::size_t from, std::size_t to);
    std::optional<double> Sum(std::size_t& at, std::size_t to);
    std::optional<double> Product(std::size_t& at, std::size_t to);
    std::optional<double> Factor(std::size_t& at, std::size_t to);

    std::vector<Token> tokens;
    std::map<std::string, double> sizes;     ///< Elements of each structure.
    std::map<std::string, double> constants; ///< Whole numbers declared const.
    double count = 0;
};

} // namespace engine
