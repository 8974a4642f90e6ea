#include "engine/render/gl/Program.h"

#include "engine/platform/OffscreenContext.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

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
    const std::pair<std::string, std::string> shaders[] = {
        {"", "widget.frag:1: the shader has no main()"},
        {"// main()\nvoid mainly() {}\n", "widget.frag:1: the shader has no main()"},
        {Fragment(Repeated("v*=1.01;\n", 1200)), "widget.frag:1002: the shader has more than 1000"},
        {Fragment("    v = " + Repeated("(", 40) + "v" + Repeated(")", 40) + ";\n"), "widget.frag:5: the shader nests"},
        {"#define TWICE(x) x x\n" + Fragment(""), "widget.frag:1: the shader defines a macro"},
        {Fragment("/*" + Repeated("A long comment. ", 3000) + "*/\n"), "widget.frag:1: the shader is 48"},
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
