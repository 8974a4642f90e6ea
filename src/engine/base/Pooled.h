#pragma once

#include <cstddef>

namespace engine {

/// A base for what a battle makes and destroys by the thousand. Such things start on a cache line, lie beside others of
/// their size, and reuse the memory that was freed last. Main thread only.
struct Pooled {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
};

} // namespace engine
