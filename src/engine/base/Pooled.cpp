#include "engine/base/Pooled.h"

#include "engine/base/Prefetch.h"

#include <algorithm>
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
/// The first slab of a size; each later one holds as many blocks as those before it together, so that a crowd that
/// has reached its size, and wavers about it, asks the heap for no more.
constexpr std::size_t FirstSlabBlocks = 64;

struct FreeBlock {
    FreeBlock* next;
};

/// By the cache lines in a block. Slabs are never given back. The lists are kept for the whole process rather than
/// for a run: a free block carries nothing of one run into the next but its room, and a block may be given back by an
/// object that outlives the run.
std::array<FreeBlock*, MaxLines + 1> freeLists{};
std::array<std::size_t, MaxLines + 1> blocksMade{};

std::size_t LinesFor(std::size_t size) {
    return (size + CacheLine - 1) / CacheLine;
}

void AddSlab(std::size_t lines) {
    const std::size_t size = lines * CacheLine;
    const std::size_t blocks = std::max(FirstSlabBlocks, blocksMade[lines]);
    auto* slab = static_cast<std::byte*>(::operator new(size* blocks, std::align_val_t(CacheLine)));
    blocksMade[lines] += blocks;
    for (std::size_t i = blocks; i-- > 0;)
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
