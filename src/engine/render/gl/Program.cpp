/*
 * Compiles and links a vertex and a fragment shader into one GL program and sets its uniforms by
 * name. Each stage is its file's text behind a generated preamble, so one pair of files yields a
 * variant for each set of defines. A failure to compile or link becomes a ContentError that names
 * the file and a line. Setting a uniform goes through Location, which asks the driver once for
 * each name.
 */
#include "engine/render/gl/Program.h"

#include "engine/content/Content.h"
#include "engine/render/gl/ShaderSource.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace engine {

namespace {

constexpr int LogLength = 4096;

std::string Preamble(const std::string& defines) {
    // GLSL ES wants the version before anything else, so the defines come after it. "LIT SKINNED"
    // gives two of them, and extra spaces do no harm.
    std::string preamble = "#version 300 es\nprecision highp float;\n";
    std::istringstream names(defines);
    for (std::string name; names >> name;)
        preamble += fmt::format("#define {}\n", name);
    // Restarts the count, so that the lines in the driver's messages are not shifted by the
    // preamble.
    return preamble + "#line 1\n";
}

/// Drivers write a place as "0:12" or as "0(12)".
int FirstLineIn(const char* log) {
    // Tries the pattern at each character in turn: "ERROR: 0:12: ..." yields 12. A log without a
    // place leaves 1.
    int line = 1;
    for (; *log && std::sscanf(log, "0%*1[:(]%d", &line) != 1; ++log) {
    }
    return line;
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    const ShaderSource own(file, Content::ReadFile(file));
    const std::string source = Preamble(defines) + own.Text();
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[LogLength] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, LogLength, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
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
    // GL_FALSE means that each matrix is read column by column. Several matrices fill a uniform
    // array from its first element.
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                       reinterpret_cast<const float*>(values.data()));
}

int Program::Location(std::string_view uniform) const {
    // A uniform that the program lacks is remembered as well, as -1, which glUniform calls ignore.
    if (const auto known = locations.find(uniform); known != locations.end())
        return known->second;
    // GL needs a terminated string, which a string_view does not promise.
    const std::string name(uniform);
    return locations[name] = glGetUniformLocation(id, name.c_str());
}

} // namespace engine
