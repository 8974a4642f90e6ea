/*
 * Checks the bound twice, against the reported size before opening and against the bytes gathered
 * after each block, since the size may be unavailable or out of date.
 */
#include "engine/base/BoundedRead.h"

#include <fstream>

namespace engine {

namespace {
constexpr std::size_t BlockBytes = 64 * 1024;
} // namespace

BoundedText ReadWithin(const std::filesystem::path& file, std::uintmax_t largest) {
    using Outcome = BoundedText::Outcome;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > largest)
        return {Outcome::TooLarge};
    std::ifstream stream(file, std::ios::binary);
    // When even the existence check fails, the file counts as unreadable, not as missing.
    if (!stream)
        return {std::filesystem::exists(file, error) || error ? Outcome::Unreadable : Outcome::Missing};
    BoundedText read;
    read.text.reserve(error ? 0 : static_cast<std::size_t>(size));
    char block[BlockBytes];
    // The last, shorter block makes read fail, so gcount is what keeps its bytes from being lost.
    while (stream.read(block, sizeof block) || stream.gcount() > 0) {
        read.text.append(block, static_cast<std::size_t>(stream.gcount()));
        if (read.text.size() > largest)
            return {Outcome::TooLarge};
    }
    if (stream.bad())
        return {Outcome::Unreadable};
    return read;
}

} // namespace engine
