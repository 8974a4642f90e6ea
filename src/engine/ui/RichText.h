#pragma once

#include "engine/ui/TextLayout.h"

namespace engine {

/// The letters of UTF-8 text with their sizes and colours, not yet placed. A tag that makes no sense stays as text, and
/// a broken byte becomes a question mark.
std::vector<TextLayout::Letter> ReadLetters(std::string_view text, float size, bool obeyTags);

} // namespace engine
