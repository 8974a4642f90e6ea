#pragma once

#include <string>

/// The keys of the game's strings file, content/strings.txt, by which captions are looked up. Content that asks for a
/// key is refused at load when the file lacks it, rather than showing the key to the player.
namespace StringKeys {

/// The strings file, as content names it.
inline constexpr const char* StringsFile = "strings";

/// Throws, naming the key and the strings file, unless that file has `key`. A field's check (`CheckedBy`).
void Require(const std::string& key);

} // namespace StringKeys
