#pragma once

#include <fmt/format.h>

#include <stdexcept>

/// The most copies that content may ask for at once. More is a slip of the keyboard, which would freeze the game.
constexpr int SpawnLimit = 500;

/// For checks at load time.
inline void RequireWithinSpawnLimit(std::string_view field, int count) {
    if (count > SpawnLimit)
        throw std::invalid_argument(fmt::format("{} can be at most {}, not {}", field, SpawnLimit, count));
}
