#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace engine {

namespace detail {
[[noreturn]] void ThrowMissingReference(const std::type_info& type);
}

/// A reference that reads as none once its target is destroyed; using none throws. Anything kept past the current
/// call is a Ref. `T` may be incomplete where the Ref is only declared, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : handle(target.GetHandle()) {}
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) : handle(other.GetHandle()) {}

    /// The target, or null.
    T* Get() const { return static_cast<T*>(handle.Resolve()); }
    T& operator*() const {
        T* target = Get();
        if (!target)
            detail::ThrowMissingReference(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return handle.Resolve() != nullptr; }
    Handle GetHandle() const { return handle; }

    /// All references that read as none are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle.Resolve() == other.GetHandle().Resolve();
    }
    bool operator==(const Object* other) const { return handle.Resolve() == other; }

private:
    Handle handle;
};

} // namespace engine
