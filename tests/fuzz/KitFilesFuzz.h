#pragma once

#include "Harness.h"

#include "kits/local/AnswerQueue.h"

/// Each kit file is read by the kit that keeps it, when the kit starts. An exception that leaves the kit would stop
/// the game from starting, and is a finding.
namespace fuzz {

template <class Start>
int ReadKitFile(const char* name, const std::uint8_t* data, std::size_t size, const Start& start) {
    StartEngine();
    kits::AnswerQueue answers;
    start(FolderHolding(name, data, size), answers);
    return 0;
}

} // namespace fuzz
