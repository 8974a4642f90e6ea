#pragma once

#include <cstddef>
#include <cstdint>

/// A crowded battle outgrows the processor's cache, and a pass over it would mostly wait for memory. So the long
/// passes ask ahead for what they are about to touch.
namespace engine {

constexpr std::size_t CacheLine = 64;
/// How many items ahead a pass asks.
constexpr std::size_t PrefetchLead = 4;

/// Only a hint: `address` may be null, or of something that is gone.
[[gnu::always_inline]] inline void Prefetch(const void* address, std::size_t bytes = 1) {
    // The empty statement keeps the optimiser from dropping a function that does nothing but prefetch.
    asm volatile("");
    // The lines are counted as numbers, since an offset from a null pointer is undefined even where nothing reads it.
    const auto start = reinterpret_cast<std::uintptr_t>(address);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(start + offset));
}

template <class T>
[[gnu::always_inline]] inline void PrefetchWhole(const T* object) {
    Prefetch(object, sizeof(T));
}

/// Visits a list of pointers that does not change meanwhile. Each item is asked for well ahead, and once it has
/// arrived, its `PrefetchParts` asks for what it points to.
template <class List, class Visit>
void ForEachPrefetched(const List& list, const Visit& visit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + 2 * PrefetchLead < list.size())
            PrefetchWhole(list[i + 2 * PrefetchLead].get());
        if (i + PrefetchLead < list.size())
            list[i + PrefetchLead]->PrefetchParts();
        visit(*list[i]);
    }
}

} // namespace engine
