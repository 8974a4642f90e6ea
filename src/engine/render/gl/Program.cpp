#include "engine/render/gl/Program.h"

#include "engine/content/Content.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace engine {

namespace {

constexpr int LogLength = 4096;
// The driver's compiler takes time and memory beyond proportion to a long shader, and recurses into deep ones until
// it crashes: 10,000 statements cost it 2.4 s, 30,000 cost 14 s and 450 MB, one sum of 2,000 terms in 30 kB 1.2 s, and
// brackets 1,000 deep, in 9 kB, 200 MB; 5,000 deep, 19 s and 6 GB. The largest of ours is 3.2 kB in 58 statements.
constexpr std::size_t LargestSource = 16 * 1024;
constexpr int MostStatements = 1000;
constexpr int DeepestNesting = 32;

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Whether the '#' at `at` begins this directive.
bool IsDirective(const std::string& source, std::size_t at, std::string_view directive) {
    const std::size_t word = source.find_first_not_of(" \t", at + 1);
    return word != source.npos && source.compare(word, directive.size(), directive) == 0;
}

/// Refuses, with its place, a source that the compiler would take too long over or that lacks its entry point. A
/// macro could multiply the statements unseen, so there are none.
void CheckSource(const std::string& file, const std::string& source) {
    const auto refuse = [&](int line, const std::string& what) {
        throw ContentError(fmt::format("content/{}:{}: {}", file, line, what));
    };
    if (source.size() > LargestSource)
        refuse(1, fmt::format("the shader is {} bytes long, and may be {} at most", source.size(), LargestSource));
    int line = 1, statements = 0, depth = 0;
    bool hasMain = false;
    for (std::size_t at = 0; at < source.size(); ++at) {
        const char c = source[at];
        if (source.compare(at, 2, "//") == 0) {
            at = std::min(source.find('\n', at), source.size()) - 1;
        } else if (source.compare(at, 2, "/*") == 0) {
            const std::size_t end = std::min(source.find("*/", at + 2), source.size());
            line += static_cast<int>(std::count(source.begin() + at, source.begin() + end, '\n'));
            at = end + 1;
        } else if (c == '\n') {
            ++line;
        } else if (c == ';' && ++statements > MostStatements) {
            refuse(line, fmt::format("the shader has more than {} statements", MostStatements));
        } else if ((c == '(' || c == '{' || c == '[') && ++depth > DeepestNesting) {
            refuse(line, fmt::format("the shader nests brackets more than {} deep", DeepestNesting));
        } else if (c == ')' || c == '}' || c == ']') {
            --depth;
        } else if (c == '#' && IsDirective(source, at, "define")) {
            refuse(line, "the shader defines a macro, which it may not");
        } else if (source.compare(at, 4, "main") == 0 && (at == 0 || !IsNameCharacter(source[at - 1]))) {
            hasMain = hasMain || source.find_first_not_of(" \t\r\n", at + 4) == source.find('(', at + 4);
        }
    }
    if (!hasMain)
        refuse(1, "the shader has no main()");
}

std::string Preamble(const std::string& defines) {
    std::string preamble = "#version 300 es\nprecision highp float;\n";
    std::istringstream names(defines);
    for (std::string name; names >> name;)
        preamble += fmt::format("#define {}\n", name);
    return preamble + "#line 1\n";
}

/// Drivers write a place as "0:12" or as "0(12)".
int FirstLineIn(const char* log) {
    int line = 1;
    for (; *log && std::sscanf(log, "0%*1[:(]%d", &line) != 1; ++log) {
    }
    return line;
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    const std::string own = Content::ReadFile(file);
    CheckSource(file, own);
    const std::string source = Preamble(defines) + own;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[LogLength] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, LogLength, nullptr, log);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled)
        throw ContentError(fmt::format("content/{}:{}: {}", file, FirstLineIn(log), log));
}

} // namespace

Program::Program(const std::string& name, const std::string& defines) : id(glCreateProgram()) {
    AttachStage(id, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
    AttachStage(id, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[LogLength] = "";
        glGetProgramInfoLog(id, LogLength, nullptr, log);
        throw ContentError(fmt::format("content/shaders/{0}.vert:1: it does not link with {0}.frag: {1}", name, log));
    }
}

Program::~Program() {
    glDeleteProgram(id);
}

void Program::Use() const {
    glUseProgram(id);
}

void Program::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, const Vec2& value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Vec3& value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Vec4& value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, std::span<const Mat4> values) const {
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                       reinterpret_cast<const float*>(values.data()));
}

int Program::Location(std::string_view uniform) const {
    if (const auto known = locations.find(uniform); known != locations.end())
        return known->second;
    const std::string name(uniform);
    return locations[name] = glGetUniformLocation(id, name.c_str());
}

} // namespace engine
