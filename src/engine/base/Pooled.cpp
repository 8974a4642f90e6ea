#include "engine/base/Pooled.h"

#include "engine/base/Prefetch.h"

#include <array>
#include <new>
#include <utility>

namespace engine {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t MaxLines = 0; // The sanitizer has to see each block come and go.
#else
constexpr std::size_t MaxLines = 16;
#endif
constexpr std::size_t BlocksInASlab = 64;

struct FreeBlock {
    FreeBlock* next;
};

/// By the cache lines in a block. Slabs are never given back.
std::array<FreeBlock*, MaxLines + 1> freeLists{};

std::size_t LinesFor(std::size_t size) {
    return (size + CacheLine - 1) / CacheLine;
}

void AddSlab(std::size_t lines) {
    const std::size_t size = lines * CacheLine;
    auto* slab = static_cast<std::byte*>(::operator new(size* BlocksInASlab, std::align_val_t(CacheLine)));
    for (std::size_t i = BlocksInASlab; i-- > 0;)
        freeLists[lines] = new (slab + i * size) FreeBlock{freeLists[lines]};
}

} // namespace

void* Pooled::operator new(std::size_t size) {
    const std::size_t lines = LinesFor(size);
    if (lines > MaxLines)
        return ::operator new(size);
    if (!freeLists[lines])
        AddSlab(lines);
    FreeBlock* block = std::exchange(freeLists[lines], freeLists[lines]->next);
    Prefetch(freeLists[lines], size);
    return block;
}

void Pooled::operator delete(void* block, std::size_t size) {
    const std::size_t lines = LinesFor(size);
    if (lines > MaxLines)
        return ::operator delete(block);
    freeLists[lines] = new (block) FreeBlock{freeLists[lines]};
}

} // namespace engine
