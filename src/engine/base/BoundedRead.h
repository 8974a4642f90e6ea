#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// Reading a file from outside the game, which may be of any size or keep growing, no further than a bound.
namespace engine {

struct BoundedText {
    enum class Outcome { Read, Missing, TooLarge, Unreadable };
    Outcome outcome = Outcome::Read;
    std::string text; ///< All of the file when it was read.
};

/// The whole file, when it holds at most `largest` bytes. A file that gives no size, or grows while it is read, is
/// read only until it passes the bound.
BoundedText ReadWithin(const std::filesystem::path& file, std::uintmax_t largest);

} // namespace engine
