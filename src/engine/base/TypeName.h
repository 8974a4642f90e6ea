#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A C++ type's name with dots for its scopes.
std::string NameOf(const std::type_info& type);

} // namespace engine
