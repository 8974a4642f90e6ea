/*
 * Rasterises SVG text into premultiplied pixels, averages them down to half size and writes them
 * out as PNG. SDL keeps a surface's rows from the top down and the bitmap from the bottom up, so
 * loading and saving both find their surface row through RowFromBottom, while the bitmap's own
 * bytes are walked straight through.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/SvgHeader.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

constexpr int Channels = 4;

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface's rows run from the top down.
std::uint8_t* RowFromBottom(SDL_Surface& surface, int y) {
    // Rows lie a pitch apart, which may be more than the width's bytes. With h = 4, y = 0 gives
    // row 3, the lowest.
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

} // namespace

Bitmap Bitmap::FromSvg(const std::string& svg, glm::ivec2 size, std::string_view source) {
    // The rasteriser is given only what the header counted. Later attributes win, so these stretch the drawing to
    // whole pixels on both axes.
    const auto header = [&] {
        try {
            return SvgHeader(svg);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("Cannot read a drawing in {}: {}", source, error.what()));
        }
    }();
    const Vec4 box = header.viewBox;
    // For a size of 64 by 32 and a box of 0 0 10 10, the drawing is scaled by 6.4 across and 3.2
    // up.
    const std::string stretched = header.document.Written(
        fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", size.x, size.y,
                    box[0], box[1], box[2], box[3]));
    // The stream reads the string's memory in place, so `stretched` must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(stretched.data(), static_cast<int>(stretched.size()));
    const SurfacePointer surface(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface)
        throw std::runtime_error(fmt::format("Cannot read a drawing in {}: {}", source, SDL_GetError()));

    // The surface's own size is taken, so the loops below match what was rasterised.
    Bitmap bitmap{{surface->w, surface->h}};
    bitmap.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h * Channels);
    std::uint8_t* to = bitmap.pixels.data();
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* from = RowFromBottom(*surface, y);
        for (int x = 0; x < surface->w; ++x, from += Channels, to += Channels) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha
            // 255 leaves the colour as it is.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is left out: 5 pixels become 2.
    Bitmap half{size / 2};
    half.pixels.reserve(pixels.size() / 4);
    const std::size_t row = static_cast<std::size_t>(size.x) * Channels;
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            // The lower left of a 2 by 2 block. At width 4 a row has 16 bytes, so pixel (1, 1)
            // reads from 2 * (16 + 4) = 40, which is pixel (2, 2). As colours are premultiplied,
            // clear pixels add none to the mean.
            const std::uint8_t* from = &pixels[2 * (y * row + static_cast<std::size_t>(x) * Channels)];
            for (int channel = 0; channel < Channels; ++channel, ++from)
                half.pixels.push_back(
                    static_cast<std::uint8_t>((from[0] + from[Channels] + from[row] + from[row + Channels] + 2) / 4));
        }
    }
    return half;
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at((static_cast<std::size_t>(y) * size.x + x) * Channels);
    return Color{static_cast<float>(pixel[0]), static_cast<float>(pixel[1]), static_cast<float>(pixel[2]),
                 static_cast<float>(pixel[3])} *
           (1.0f / 255);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24),
                                 SDL_FreeSurface);
    const std::uint8_t* from = pixels.data();
    // Without a surface the loop is skipped, so one check below reports both failures. Only alpha
    // is dropped, since premultiplied colour is already what shows over black.
    for (int y = 0; surface && y < size.y; ++y)
        for (int x = 0; x < size.x; ++x, from += Channels)
            std::copy_n(from, 3, RowFromBottom(*surface, y) + 3 * x);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace engine
