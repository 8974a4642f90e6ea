#include "engine/render/gl/ShaderSource.h"

#include "engine/base/BrokenContent.h"
#include "engine/render/gl/ShaderElements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// 10,000 statements cost the compiler 2.4 s, 30,000 cost 14 s and 450 MB, one sum of 2,000 terms in 30 kB 1.2 s, and
// brackets 1,000 deep, in 9 kB, 200 MB; 5,000 deep, 19 s and 6 GB. The largest of ours is 3.2 kB in 58 statements.
constexpr std::size_t LargestSource = 16 * 1024;
constexpr int MostStatements = 1000;
constexpr int DeepestNesting = 32;
// The compiler makes room for every element of an array, and 100 million floats in one took it 880 MB; ours hold 32.
constexpr double MostElements = 65536;

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// CR LF and a lone CR become LF, as the compiler reads them.
std::string WithPlainLineEnds(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r')
            plain += text[at];
        else if (at + 1 >= text.size() || text[at + 1] != '\n')
            plain += '\n';
    }
    return plain;
}

/// The text as the compiler's preprocessor reads it, with the line that each character was written on.
struct Code {
    explicit Code(const std::string& text) {
        // Lines continued by a backslash are joined first, so that they may continue a comment or a directive.
        std::string joined;
        std::vector<int> joinedLines;
        for (std::size_t at = 0, line = 1; at < text.size(); ++at) {
            if (text.compare(at, 2, "\\\n") == 0) {
                ++at;
                ++line;
                continue;
            }
            joined += text[at];
            joinedLines.push_back(static_cast<int>(line));
            line += text[at] == '\n';
        }
        // A comment is one blank.
        for (std::size_t at = 0; at < joined.size(); ++at) {
            const bool isLineComment = joined.compare(at, 2, "//") == 0, isComment = joined.compare(at, 2, "/*") == 0;
            characters += isLineComment || isComment ? ' ' : joined[at];
            lines.push_back(joinedLines[at]);
            if (isLineComment)
                at = std::min(joined.find('\n', at), joined.size()) - 1;
            else if (isComment)
                at = std::min(joined.find("*/", at + 2), joined.size() - 1) + 1;
        }
    }

    std::string characters;
    std::vector<int> lines;
};

/// The word that begins at `at`.
std::string_view WordAt(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsNameCharacter(text[end]))
        ++end;
    return std::string_view(text).substr(at, end - at);
}

/// Each function's own statements and the names that it calls, overloads of a name together.
struct Function {
    int line = 1;
    double statements = 0;
    std::vector<std::string> calls;
};

std::map<std::string, Function> FunctionsOf(const Code& code, std::vector<std::string>& order) {
    const std::string& text = code.characters;
    std::map<std::string, Function> functions;
    Function* inside = nullptr;
    int braces = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (IsNameCharacter(c) && (at == 0 || !IsNameCharacter(text[at - 1]))) {
            const std::string name(WordAt(text, at));
            const std::size_t open = text.find_first_not_of(" \t\n", at + name.size());
            if (open == text.npos || text[open] != '(')
                continue;
            if (inside) {
                inside->calls.push_back(name);
                continue;
            }
            // Outside a function, a name before brackets begins a function, which has a body unless it is declared.
            int depth = 0;
            std::size_t close = open;
            for (; close < text.size(); ++close) {
                depth += text[close] == '(' ? 1 : text[close] == ')' ? -1 : 0;
                if (depth == 0)
                    break;
            }
            const std::size_t body = text.find_first_not_of(" \t\n", close + 1);
            if (braces == 0 && body != text.npos && text[body] == '{') {
                if (!functions.contains(name)) {
                    order.push_back(name);
                    functions[name].line = code.lines[at];
                }
                inside = &functions[name];
            }
        } else if (c == '{') {
            ++braces;
        } else if (c == '}' && --braces <= 0) {
            braces = 0;
            inside = nullptr;
        } else if (c == ';' && inside) {
            ++inside->statements;
        }
    }
    return functions;
}

/// The compiler writes each function out where it is called, so one that calls another twice, which calls a third
/// twice, and so on, is made of exponentially many statements.
void CheckWrittenOut(const Code& code, const std::function<void(int, const std::string&)>& refuse) {
    std::vector<std::string> order;
    const std::map<std::string, Function> functions = FunctionsOf(code, order);
    std::map<std::string, double> writtenOut;
    std::set<std::string> open; // Being counted; a call back into one is the compiler's own error.
    const std::function<double(const std::string&)> count = [&](const std::string& name) -> double {
        const auto function = functions.find(name);
        if (function == functions.end() || open.contains(name))
            return 0;
        if (const auto known = writtenOut.find(name); known != writtenOut.end())
            return known->second;
        open.insert(name);
        double statements = function->second.statements;
        for (const std::string& call : function->second.calls)
            statements += count(call);
        open.erase(name);
        return writtenOut[name] = statements;
    };
    for (const std::string& name : order)
        if (count(name) > MostStatements)
            refuse(functions.at(name).line,
                   fmt::format("{}() has more than {} statements with the functions that it calls written out", name,
                               MostStatements));
}

} // namespace

ShaderSource::ShaderSource(const std::string& file, std::string_view written) {
    const auto refuse = [&](int line, const std::string& what) {
        throw ContentError(fmt::format("content/{}:{}: {}", file, line, what));
    };
    if (written.size() > LargestSource)
        refuse(1, fmt::format("the shader is {} bytes long, and may be {} at most", written.size(), LargestSource));
    if (written.starts_with(ByteOrderMark))
        written.remove_prefix(ByteOrderMark.size());
    text = WithPlainLineEnds(written);
    if (const std::size_t zero = text.find('\0'); zero != text.npos)
        refuse(static_cast<int>(std::count(text.begin(), text.begin() + zero, '\n')) + 1,
               "the shader has a zero byte, where the compiler would stop reading");

    const Code code(text);
    const std::string& characters = code.characters;
    int statements = 0, depth = 0;
    bool hasMain = false;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char c = characters[at];
        const int line = code.lines[at];
        if (c == ';' && ++statements > MostStatements) {
            refuse(line, fmt::format("the shader has more than {} statements", MostStatements));
        } else if ((c == '(' || c == '{' || c == '[') && ++depth > DeepestNesting) {
            refuse(line, fmt::format("the shader nests brackets more than {} deep", DeepestNesting));
        } else if (c == ')' || c == '}' || c == ']') {
            --depth;
        } else if (c == '#') {
            const std::size_t word = characters.find_first_not_of(" \t", at + 1);
            const std::string_view directive = word == characters.npos ? "" : WordAt(characters, word);
            if (directive == "define")
                refuse(line, "the shader defines a macro, which it may not");
            if (directive == "line")
                refuse(line, "the shader numbers its own lines, which would misplace the compiler's errors");
        } else if (WordAt(characters, at) == "main" && (at == 0 || !IsNameCharacter(characters[at - 1]))) {
            hasMain = hasMain || characters.find_first_not_of(" \t\n", at + 4) == characters.find('(', at + 4);
        }
    }
    if (!hasMain)
        refuse(1, "the shader has no main()");
    CheckWrittenOut(code, refuse);
    if (const int line = ShaderElements(code.characters, code.lines).LineBeyond(MostElements))
        refuse(line, fmt::format("the shader's variables and arrays hold more than {} elements", MostElements));
}

} // namespace engine
