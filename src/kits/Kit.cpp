/*
 * Builds the error for a missing kit, naming the interface that was asked for.
 */
#include "kits/Kit.h"

#include "engine/reflect/TypeInfo.h"

#include <stdexcept>

void kits::detail::ThrowNotInstalled(const std::type_info& interface) {
    throw std::logic_error("No kit is installed for " + engine::NameOf(interface));
}
