/*
 * Measures and draws single letters with SDL_ttf at one fixed pixel size, and reports lengths as
 * fractions of that size. The shared Font opens its face in the constructor, so a Font that exists
 * has a usable face. Advance and Kerning fill the caches in Face as letters are first asked for,
 * while Draw renders anew on each call and keeps its results in pixels.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {

constexpr const char* FontFile = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";
constexpr float Pixel = 1.0f / Font::BitmapSize;
/// Added between letters, so that their outlines do not clog.
constexpr float Tracking = 0.02f;

struct GlyphBox {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

GlyphBox Measure(TTF_Font* font, char32_t character) {
    GlyphBox box;
    TTF_GlyphMetrics32(font, character, &box.left, &box.right, &box.bottom, &box.top, &box.advance);
    return box;
}

/// The width of letters between two bars, which keep overhangs out of it. The font's kerning shows only in the widths
/// of whole texts.
int Width(TTF_Font* font, std::initializer_list<char32_t> letters) {
    std::vector<Uint16> text{'|'};
    for (const char32_t letter : letters)
        text.push_back(letter <= 0xffff ? static_cast<Uint16>(letter) : Uint16{'?'});
    // The closing bar, then the zero that ends the text for SDL_ttf.
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

} // namespace

struct Font::Face {
    TTF_Font* font = nullptr;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

Font& Font::Shared() {
    static Font font;
    return font;
}

Font::Font() : face(std::make_unique<Face>()) {
    // A failed start and a failed opening both leave the font null, so one check covers them.
    if (TTF_Init() == 0)
        face->font = TTF_OpenFont(FontFile, BitmapSize);
    if (!face->font)
        throw std::runtime_error(fmt::format("cannot load the font {}: {}", FontFile, TTF_GetError()));
    // Set before anything is measured, since hinting would bend outlines and metrics to the pixel
    // grid of this one size.
    TTF_SetFontHinting(face->font, TTF_HINTING_NONE);
    capHeight = static_cast<float>(Measure(face->font, 'H').top) * Pixel;
}

Font::~Font() {
    TTF_CloseFont(face->font);
    TTF_Quit();
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = face->advances.try_emplace(character);
    if (isNew)
        entry->second = static_cast<float>(Measure(face->font, character).advance) * Pixel + Tracking;
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    // The first letter fills the upper half of the key, so a pair and its reverse have separate
    // entries.
    const auto [entry, isNew] = face->kernings.try_emplace(std::uint64_t{first} << 32 | second);
    if (isNew)
        entry->second = static_cast<float>(Width(face->font, {first, second}) - Width(face->font, {first}) -
                                           Width(face->font, {second}) + Width(face->font, {})) *
                        Pixel;
    return entry->second;
}

Font::Bitmap Font::Draw(char32_t character) const {
    const GlyphBox box = Measure(face->font, character);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Shaded(face->font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface || box.right <= box.left || box.top <= box.bottom)
        return {};

    // The surface is a whole line, which grows where the letter reaches over its top or its left edge.
    const int left = std::max(box.left, 0);
    // The baseline lies one ascent below the surface's top: with an ascent of 150 and a letter top
    // of 140, the letter starts at row 10.
    const int top = std::max(TTF_FontAscent(face->font) - box.top, 0);
    Bitmap bitmap;
    bitmap.size = {std::min(box.right - box.left, surface->w - left), std::min(box.top - box.bottom, surface->h - top)};
    bitmap.corner = {box.left, box.top - bitmap.size.y};
    // The surface has its top row first, so it is read backwards. Rows are copied singly because
    // the pitch may exceed the width.
    for (int row = top + bitmap.size.y - 1; row >= top; --row) {
        const std::uint8_t* start = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch + left;
        bitmap.pixels.insert(bitmap.pixels.end(), start, start + bitmap.size.x);
    }
    return bitmap;
}

} // namespace engine
