#pragma once

#include "engine/base/PerRun.h"

#include <memory>
#include <typeinfo>

/// The outside services, each behind a narrow interface. A kit answers on a later frame, never inside the request,
/// and on the main thread unless its interface says otherwise.
namespace kits {

/// The base of every kit's interface.
class Kit {
public:
    Kit() = default;
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;
    virtual ~Kit() = default;
};

namespace detail {
template <class Interface>
struct Installed {
    std::shared_ptr<Interface> kit;
};
[[noreturn]] void ThrowNotInstalled(const std::type_info& interface);
} // namespace detail

/// Makes `kit` the one that serves each of the `Interfaces`, and keeps its `owner` alive for the rest of the run.
template <class... Interfaces>
void Install(const std::shared_ptr<void>& owner, auto& kit) {
    ((engine::PerRun<detail::Installed<Interfaces>>().kit = std::shared_ptr<Interfaces>(owner, &kit)), ...);
}

/// Throws when none was installed.
template <class Interface>
Interface& Current() {
    const std::shared_ptr<Interface>& kit = engine::PerRun<detail::Installed<Interface>>().kit;
    if (!kit)
        detail::ThrowNotInstalled(typeid(Interface));
    return *kit;
}

} // namespace kits
