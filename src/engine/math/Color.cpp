/*
 * Turns hex text into channels, two digits each or one in the short form, and rejects other text.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    Vec4 channels(1);
    int channel = 0;
    for (const char* at = text.data() + 1; at != text.data() + text.size(); at += digits) {
        unsigned value = 0;
        if (std::from_chars(at, at + digits, value, 16).ptr != at + digits)
            return std::nullopt;
        // One digit tops out at 15 and two at 255, so "#f80" and "#ff8800" give the same colour:
        // 8/15 equals 136/255.
        channels[channel++] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

} // namespace engine
