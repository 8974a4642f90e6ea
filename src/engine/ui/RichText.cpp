/*
 * Turns UTF-8 text into a flat list of letters with sizes and colours. At each place ReadLetters
 * first tries a tag, which changes only the stacks in OpenTags, and otherwise takes one character
 * and gives it the tops of those stacks. Both ways use up at least one byte, so the loop ends.
 */
#include "engine/ui/RichText.h"

#include "engine/base/Parse.h"

#include <bit>

namespace engine {

namespace {

// Counts both brackets, and bounds the search for the end of a tag.
constexpr std::size_t LongestTag = 24;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0xC3 starts a pair, and followed by 0xA9 it
    // yields 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return '?';
    char32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is read next as the start of a character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return '?';
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3fu);
        text.remove_prefix(1);
    }
    return character;
}

/// The sizes and colours of the open tags, over those of the plain text.
struct OpenTags {
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};

    /// Takes a tag from the front of `text`, if there is one.
    bool Take(std::string_view& text) {
        if (text.front() != '<')
            return false;
        const std::size_t end = text.substr(0, LongestTag).find('>');
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Obey(std::string_view tag) {
        if (tag == "/size")
            return Close(sizes);
        if (tag == "/color")
            return Close(colors);
        // Without an equals sign, `npos + 1` wraps to 0 and the value is the whole tag, which the
        // prefix tests then refuse.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (const auto color = tag.starts_with("color=") ? Color::Parse(value) : std::nullopt) {
            colors.push_back(color);
            return true;
        }
        if (const int size = ParseNumber<int>(value).value_or(0); tag.starts_with("size=") && size > 0) {
            sizes.push_back(static_cast<float>(size));
            return true;
        }
        return false;
    }

    static bool Close(auto& stack) {
        // The bottom entry belongs to the plain text and must stay, since ReadLetters reads the
        // top unchecked. A closing tag too many is thus shown as text.
        if (stack.size() == 1)
            return false;
        stack.pop_back();
        return true;
    }
};

} // namespace

std::vector<TextLayout::Letter> ReadLetters(std::string_view text, float size, bool obeyTags) {
    std::vector<TextLayout::Letter> letters;
    OpenTags open{{size}};
    while (!text.empty()) {
        if (obeyTags && open.Take(text))
            continue;
        const char32_t character = TakeCharacter(text);
        const bool unprintable = character < ' ' && character != '\n';
        letters.push_back({unprintable ? U' ' : character, Vec2(0), open.sizes.back(), open.colors.back()});
    }
    return letters;
}

} // namespace engine
