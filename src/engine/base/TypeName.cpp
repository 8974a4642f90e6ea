/*
 * Demangles a C++ type name and shortens its scopes, so that `engine::(anonymous namespace)::Foo`
 * reads `engine.Foo`.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {
void ReplaceAll(std::string& text, std::string_view part, std::string_view replacement = "") {
    // Each search starts again at the front, so `replacement` must not contain `part`, or the loop
    // would not end.
    for (std::size_t at; (at = text.find(part)) != std::string::npos;)
        text.replace(at, part.size(), replacement);
}
} // namespace

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    // This goes first: once the colons are dots, the pattern would match nothing.
    ReplaceAll(name, "(anonymous namespace)::");
    ReplaceAll(name, "::", ".");
    return name;
}

} // namespace engine
