#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kits {

/// A JSON file in the save folder that belongs to a local kit. Without a folder it is never there and keeps nothing.
class KitFile {
public:
    /// Bytes in one file, at most: a store's file with tens of thousands of sales holds a few MB.
    static constexpr std::uintmax_t LargestFile = 8 * 1024 * 1024;
    /// Levels of lists and objects, at most. The kits write three.
    static constexpr int DeepestNesting = 32;
    /// Numbers beyond it are refused: the largest whole number that a double holds exactly.
    static constexpr double LargestNumber = 9007199254740992.0;

    KitFile(const std::filesystem::path& folder, const char* name) : path(folder.empty() ? folder : folder / name) {}

    /// Gives the file, if there is one, to `read`. When it is not a regular file, is larger than LargestFile, does
    /// not parse, nests deeper than DeepestNesting, holds a number beyond LargestNumber or `read` throws, standard
    /// error says so and the answer is false. A file that the system cannot read just now counts as none, and Write
    /// then leaves it as it is.
    bool Read(const std::function<void(const nlohmann::json&)>& read) const;
    /// As Read, and moves a damaged file aside so that the next Write does not destroy it. The copies are numbered,
    /// NAME.damaged-1 first, and none replaces another.
    void ReadOrMoveAside(const std::function<void(const nlohmann::json&)>& read) const;
    /// What a write may use of a disk that is all but full.
    enum class Room {
        LeavesTheSaves, ///< It gives way, since saved progress comes first.
        SharesTheSaves, ///< For what is worth as much as progress, such as a paid sale not yet delivered.
    };
    /// Replaces the file in one step, so that a crash leaves the old one or the new one. Unless it shares the save's
    /// room, it is left as it is on a disk that is all but full, and so is a file that Read could not read. False when
    /// the file does not hold the document.
    bool Write(const nlohmann::json& document, Room room = Room::LeavesTheSaves) const;

    /// Throws unless it is a number; one beyond an int stops at the nearest.
    static int WholeNumber(const nlohmann::json& value);

    // A field of an object that `read` is given. Each throws, naming the field and what it holds instead, when it is
    // missing or of another kind, so that the file is reported in the game's words.
    static const nlohmann::json& Field(const nlohmann::json& object, const char* name);
    static std::string Text(const nlohmann::json& object, const char* name);
    static int WholeNumber(const nlohmann::json& object, const char* name);
    static bool Flag(const nlohmann::json& object, const char* name);
    /// Throws unless `document` is an object, saying that of the whole file.
    static void ExpectObject(const nlohmann::json& document);
    /// True when something that is not a regular file is at `path`, such as a pipe that would never end: it is
    /// moved aside like a damaged file, and standard error says so.
    static bool MovedAsideUnlessRegular(const std::filesystem::path& path);

    /// Keeps a copy of a file that could only be read in part, where a damaged one is moved.
    void CopyAside() const;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    /// Read failed for a reason of the system's, so the file is left as it is.
    mutable bool unread = false;
};

} // namespace kits
