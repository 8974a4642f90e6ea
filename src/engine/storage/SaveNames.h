#pragma once

#include <filesystem>
#include <string>

/// The names of what is kept in the save folder: the save "progress.db" with the companions that SQLite keeps beside
/// it, the copy "progress.db.good" made at the last good start, and each damaged file moved aside as
/// "progress.db.damaged-N", with its companions as they were found.
namespace engine::SaveNames {

constexpr const char* File = "progress.db";
constexpr const char* CopySuffix = ".good";
constexpr const char* AsideSuffix = ".damaged-";
constexpr const char* Companions[] = {"-journal", "-wal", "-shm"};
constexpr const char* Log = "-wal";
constexpr const char* Journal = "-journal";
/// Where a file is tried out without being changed, and where a file is drafted before it takes its place.
constexpr const char* ScratchSuffix = ".check";
constexpr const char* DraftSuffix = ".new";

inline std::filesystem::path WithSuffix(std::filesystem::path file, const std::string& suffix) {
    return file += suffix;
}

} // namespace engine::SaveNames
