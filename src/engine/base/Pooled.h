#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// A base for what a battle makes and destroys by the thousand. Such things start on a cache line, lie beside others of
/// their size, and reuse the memory that was freed last. Main thread only.
struct Pooled {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
};

/// Gives the blocks of a container or a shared pointer from the same pools, for the nodes of a map and the like.
template <class T>
struct PooledAllocator {
    using value_type = T;

    PooledAllocator() = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Pooled::operator new(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { Pooled::operator delete(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PooledAllocator<U>& /*other*/) const {
        return true;
    }
};

/// For the small lists that things made by the thousand are born with.
template <class T>
using PooledVector = std::vector<T, PooledAllocator<T>>;

/// As std::make_shared, from the pools.
template <class T, class... Args>
std::shared_ptr<T> MakePooledShared(Args&&... args) {
    return std::allocate_shared<T>(PooledAllocator<T>(), std::forward<Args>(args)...);
}

} // namespace engine
