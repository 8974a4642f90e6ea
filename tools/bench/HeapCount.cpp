#include "bench/HeapCount.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string_view>

namespace {

/// Open counts. Counting is off while there are none, so that loading costs nothing more.
std::atomic<int> counting{0};
std::atomic<std::size_t> allocations{0};

/// Calls kept for each traced block, and how many blocks are traced at most.
constexpr int TraceDepth = 24;
constexpr std::size_t MostTraced = 8;
/// Kept in place, since a trace may not ask the heap for room.
std::array<std::array<void*, TraceDepth>, MostTraced> traces{};
std::array<int, MostTraced> traceDepths{};
std::atomic<std::size_t> tracesWanted{0};
std::atomic<std::size_t> tracesTaken{0};
/// The tracer's own first call may ask the heap, which is then not traced again.
thread_local bool tracing = false;

[[gnu::noinline]] void Trace() {
    if (tracing || tracesTaken.load(std::memory_order_relaxed) >= tracesWanted.load(std::memory_order_relaxed))
        return;
    const std::size_t slot = tracesTaken.fetch_add(1);
    if (slot >= tracesWanted.load())
        return;
    tracing = true;
    traceDepths[slot] = backtrace(traces[slot].data(), TraceDepth);
    tracing = false;
}

[[gnu::noinline]] void* Allocate(std::size_t size, std::size_t alignment) {
    if (counting.load(std::memory_order_relaxed) > 0) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        Trace();
    }
    // Neither may return null for a size of 0, and aligned_alloc wants a multiple of the alignment.
    size = size == 0 ? 1 : size;
    void* block = alignment <= alignof(std::max_align_t)
                      ? std::malloc(size)
                      : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace

HeapCount::HeapCount() : start(allocations.load()) {
    ++counting;
}

HeapCount::~HeapCount() {
    --counting;
}

std::size_t HeapCount::Allocations() const {
    return allocations.load() - start;
}

void HeapCount::TraceFirst(std::size_t blocks) {
    // The first trace loads what unwinds the stack, which asks the heap: let that happen now.
    tracing = true;
    backtrace(traces[0].data(), TraceDepth);
    tracing = false;
    tracesTaken = 0;
    tracesWanted = std::min(blocks, MostTraced);
}

void HeapCount::WriteTraces(int fd) {
    const std::size_t taken = std::min(tracesTaken.load(), tracesWanted.load());
    for (std::size_t i = 0; i < taken; ++i) {
        constexpr std::string_view Heading = "A block was asked for by:\n";
        if (write(fd, Heading.data(), Heading.size()) < 0)
            return;
        // Past the counter's own two calls, kept apart for it; the operator's may have been left by a jump.
        constexpr int Own = 2;
        const int depth = traceDepths[i];
        if (depth > Own)
            backtrace_symbols_fd(traces[i].data() + Own, depth - Own, fd);
    }
}

void* operator new(std::size_t size) {
    return Allocate(size, alignof(std::max_align_t));
}

void* operator new[](std::size_t size) {
    return Allocate(size, alignof(std::max_align_t));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, alignof(std::max_align_t));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, alignof(std::max_align_t));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
