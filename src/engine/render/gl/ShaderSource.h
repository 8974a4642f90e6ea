#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A shader's text as the driver's compiler is given it, once it is known that the compiler can manage it. The
/// compiler takes time and memory beyond proportion to a long shader, recurses into deep ones until it crashes, and
/// writes each function out again wherever it is called, and makes room for every element of an array; so the text
/// is bounded in size, statements, nesting, statements with its functions written out, and elements. It is read as the
/// compiler reads it: lines continued by a backslash joined and comments passed over. A macro could multiply the
/// statements unseen, so there are none.
class ShaderSource {
public:
    /// Throws a ContentError naming `file` and the line.
    ShaderSource(const std::string& file, std::string_view written);

    /// Without a byte-order mark, and with every line ending in '\n', so that the compiler counts the lines as the
    /// check did.
    const std::string& Text() const { return text; }

private:
    std::string text;
};

} // namespace engine
