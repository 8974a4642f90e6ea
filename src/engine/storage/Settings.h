#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

/// The saved progress. Reads come from memory; a frame's writes are committed together at its end. A missing key, or
/// a value of another type, reads as the default.
namespace engine::Settings {

/// A value of no type that the game reads, such as a NULL or a blob that the save holds, is a std::monostate: the key
/// is there, and every getter gives its default.
using Value = std::variant<int, float, std::string, std::monostate>;

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
bool HasKey(const std::string& key);

void Set(const std::string& key, Value value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);

/// A flag is an integer that is exactly 1.
inline bool GetFlag(const std::string& key, bool fallback = false) {
    return GetInt(key, fallback ? 1 : 0) == 1;
}
inline void SetFlag(const std::string& key, bool on = true) {
    SetInt(key, on ? 1 : 0);
}

const std::map<std::string, Value>& All();

enum class Keys { Changed, All };
/// Commits what is written so far, or with Keys::All every key, as a quit does, and waits for the disk. False when
/// that failed; it is tried again later.
bool Sync(Keys keys = Keys::Changed);

/// For the engine. Until Open, values live in memory only. Open throws when the folder cannot be used.
void Open(const std::filesystem::path& folder);
void Commit();

} // namespace engine::Settings
