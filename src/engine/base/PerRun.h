#pragma once

namespace engine {

namespace detail {
void AtShutdown(void (*release)());
void RunShutdown();
template <class T>
inline T* perRun = nullptr;
} // namespace detail

/// The one `T` of the running engine: made at first use, kept across scene loads, destroyed after the last scene
/// object. State that would be a static variable lives here, so that each test starts afresh. Main thread only.
template <class T>
T& PerRun() {
    if (!detail::perRun<T>) {
        detail::perRun<T> = new T();
        detail::AtShutdown([] {
            delete detail::perRun<T>;
            detail::perRun<T> = nullptr;
        });
    }
    return *detail::perRun<T>;
}

} // namespace engine
