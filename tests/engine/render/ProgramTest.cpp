#include "engine/render/gl/Program.h"

#include "engine/platform/OffscreenContext.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// The widget's fragment shader with `statements` before the colour it gives.
std::string Fragment(const std::string& statements) {
    return "out vec4 fragment;\nflat in vec4 color;\nvoid main() {\n    float v = 1.0;\n" + statements +
           "    fragment = color * v;\n}\n";
}

std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

} // namespace

TEST_F(EngineTest, AShaderThatTheCompilerCannotManageIsRefusedWithItsPlace) {
    const OffscreenContext context;
    std::string calls = "float f0(float x) { return x * 1.01; }\n";
    for (int i = 1; i <= 11; ++i)
        calls += fmt::format("float f{0}(float x) {{ return f{1}(x) + f{1}(x + 1.0); }}\n", i, i - 1);
    const std::pair<std::string, std::string> shaders[] = {
        {"", "widget.frag:1: the shader has no main()"},
        {"// main()\nvoid mainly() {}\n", "widget.frag:1: the shader has no main()"},
        {Fragment(Repeated("v*=1.01;\n", 1200)), "widget.frag:1002: the shader has more than 1000"},
        {Fragment("    v = " + Repeated("(", 40) + "v" + Repeated(")", 40) + ";\n"), "widget.frag:5: the shader nests"},
        {"#define TWICE(x) x x\n" + Fragment(""), "widget.frag:1: the shader defines a macro"},
        {Fragment("/*" + Repeated("A long comment. ", 3000) + "*/\n"), "widget.frag:1: the shader is 48"},
        // A macro or a line number written as the compiler's preprocessor would still read it.
        {"#/* a comment */define TWICE(x) x x\n" + Fragment(""), "widget.frag:1: the shader defines a macro"},
        {"#\\\nde\\\nfine TWICE(x) x x\n" + Fragment(""), "widget.frag:1: the shader defines a macro"},
        {"#line 900\n" + Fragment("v = nothing;\n"), "widget.frag:1: the shader numbers its own lines"},
        // Functions that each call the one before twice: f9() is 1,023 statements once they are written out.
        {calls + Fragment("    v = f11(v);\n"), "widget.frag:10: f9() has more than 1000 statements"},
        {Fragment(std::string("\0", 1) + "v = 2.0;\n"), "widget.frag:5: the shader has a zero byte"},
        // Arrays the compiler makes room for, sized alone, by constants, or inside structures.
        {Fragment("    float a[300000000]; a[0] = v; v = a[0];\n"), "widget.frag:5: the shader's variables and arrays"},
        {"const int N = 1000;\nconst int M = N * N * 300;\n" + Fragment("    float[M] a; a[0] = v; v = a[0];\n"),
         "widget.frag:7: the shader's variables and arrays"},
        {"struct S { float a[1000]; };\nstruct T { S s[1000]; };\n" + Fragment("    T t[300]; v = t[1].s[0].a[1];\n"),
         "widget.frag:7: the shader's variables and arrays"},
    };
    for (const auto& [source, error] : shaders) {
        SCOPED_TRACE(source.substr(0, 80));
        Content::Overlay("shaders/widget.frag", source);
        EXPECT_THAT([] { Program("widget", "SPRITE"); },
                    testing::ThrowsMessage<ContentError>(AllOf(StartsWith("content/shaders/"), HasSubstr(error))));
    }
    Content::Overlay("shaders/widget.frag", Fragment(Repeated("v*=1.01;\n", 900)));
    EXPECT_NO_THROW(Program("widget", "SPRITE"));
}

/// The compiler is given the lines as they were checked, whatever an editor ends them with.
TEST_F(EngineTest, AShaderIsReadWithAByteOrderMarkAndAnyLineEnds) {
    const OffscreenContext context;
    std::string crOnly = Fragment("    v *= 2.0; // twice\n");
    std::ranges::replace(crOnly, '\n', '\r');
    for (const std::string& source :
         {"\xEF\xBB\xBF" + Fragment(""), crOnly, std::regex_replace(Fragment(""), std::regex("\n"), "\r\n")}) {
        SCOPED_TRACE(source);
        Content::Overlay("shaders/widget.frag", source);
        EXPECT_NO_THROW(Program("widget", "SPRITE"));
    }
}
