#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: four bytes each, RGBA with the colour multiplied by the alpha, rows from the bottom up.
struct Bitmap {
    /// Stretches the drawing over `size`. Throws, naming `source`, when it cannot be read.
    static Bitmap FromSvg(const std::string& svg, glm::ivec2 size, std::string_view source);

    /// Each pixel of it is the mean of four.
    Bitmap Halved() const;
    Color At(int x, int y) const;
    /// As if over black. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
