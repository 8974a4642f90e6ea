#pragma once

#include <cstddef>

/// Counts the blocks that the program asks the heap for while a count is open, on any thread. The bench replaces the
/// global operator new for it, and nothing else does.
class HeapCount {
public:
    HeapCount();
    ~HeapCount();
    HeapCount(const HeapCount&) = delete;
    HeapCount& operator=(const HeapCount&) = delete;

    /// Since this count was opened.
    std::size_t Allocations() const;

    /// From now on the first `blocks` that any count counts keep the calls that asked for them.
    static void TraceFirst(std::size_t blocks);
    /// Writes those calls to the file descriptor `fd`, named as far as the program's symbols go.
    static void WriteTraces(int fd);

private:
    std::size_t start;
};
