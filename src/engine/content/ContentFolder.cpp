/*
 * Reads the content folder's files, parses them once and finds single documents in them. A
 * document is either a whole YAML file or one entry of a set, which is a file with an `entries`
 * map. Find and List both go through Parsed, which caches what ReadFile gives it, and ReadFile
 * prefers an overlay to the file on disk. Overlay therefore has to drop the cached parse of the
 * file that it covers.
 */
#include "engine/content/ContentFolder.h"

#include "engine/base/BoundedRead.h"
#include "engine/base/PerRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Bytes in one file, at most: hundreds of times the largest of ours, and few enough to read in a moment.
constexpr std::uintmax_t LargestFile = 8 * 1024 * 1024;

bool IsSet(const Node& file) {
    return file.IsMap() && file["entries"];
}

bool IsAbstract(const Node& document) {
    return document.IsMap() && document["abstract"] && document["abstract"].AsBool();
}

/// Gives `visit` every file below `folder`, without following links to folders. A folder that cannot be read is
/// refused with its name in the content folder `root` and the system's reason.
void ForEachFile(const fs::path& root, const fs::path& folder, const std::function<void(const fs::path&)>& visit) {
    std::error_code error;
    // Takes `error` by reference, so that it reports the failure current at the time of the call.
    const auto refuse = [&] {
        const std::string name = folder == root ? "" : "/" + folder.lexically_relative(root).generic_string();
        throw ContentError(fmt::format("content{}: cannot be listed: {}", name, error.message()));
    };
    // Folders below are put off until the loop is over and its iterator closed, so that a deep
    // tree does not hold one open folder for each level.
    std::vector<fs::path> folders;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        // The status of the link itself, not of its target: a link to a folder goes to `visit`
        // like a file, and a link back up the tree cannot cause an endless walk.
        const fs::file_type type = entry->symlink_status(error).type();
        if (error)
            refuse();
        if (type == fs::file_type::directory)
            folders.push_back(entry->path());
        else
            visit(entry->path());
    }
    // A failure to open the folder or to step to the next entry ends the loop, and is told from a
    // normal end only here.
    if (error)
        refuse();
    for (const fs::path& below : folders)
        ForEachFile(root, below, visit);
}

/// A path names an entry after the set's own path and a '/', so a name that holds one could never be found.
void CheckEntryNames(const Node& entries) {
    // An entry 'a/b' in the set "units" would be asked for as "units/a/b", which Find splits into
    // the set "units/a" and the entry "b".
    for (const auto& [name, entry] : entries.Entries())
        if (name.empty() || name.find('/') != std::string::npos)
            (entry ? entry : entries)
                .Fail(fmt::format(
                    "the entry '{}' cannot be referred to: a name of an entry is not empty and has no '/'", name));
}

} // namespace

ContentFolder& ContentFolder::Current() {
    return PerRun<ContentFolder>();
}

bool ContentFolder::StaysInside(const std::string& path) {
    const fs::path relative(path);
    // Compares whole pieces of the path, without looking at the disk: "units/../maps" is refused
    // although it would end up inside, while "a..b" is an ordinary name.
    return !relative.is_absolute() && std::ranges::count(relative, fs::path("..")) == 0;
}

void ContentFolder::Overlay(const std::string& file, const std::string& text) {
    overlays[file] = text;
    // The next Parsed reads the new text. This also ends the life of any reference that Parsed
    // gave for this file.
    parsed.erase(file);
}

std::optional<std::string> ContentFolder::ReadFile(const std::string& file) const {
    const fs::path relative(file);
    if (!StaysInside(file))
        throw ContentError("the path '" + file + "' leaves the content folder");
    if (const auto overlay = overlays.find(file); overlay != overlays.end())
        return overlay->second;
    const fs::path path = root / relative;
    std::error_code error;
    // Follows links, so a link to a regular file is read like the file.
    const fs::file_status status = fs::status(path, error);
    if (!fs::is_regular_file(status)) {
        // Missing, unless something is there that the game would wait on for ever, such as a pipe, or that leads
        // nowhere, such as a link in a loop.
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(path, ignored)))
            return std::nullopt;
        throw ContentError(
            fmt::format("content/{}:1: is not a regular file{}", file, error ? ": " + error.message() : std::string()));
    }
    using Outcome = BoundedText::Outcome;
    const BoundedText read = ReadWithin(path, LargestFile);
    if (read.outcome == Outcome::TooLarge)
        throw ContentError(fmt::format("content/{}:1: the file is larger than {} bytes", file, LargestFile));
    if (read.outcome != Outcome::Read)
        throw ContentError("content/" + file + ": cannot be read");
    return read.text;
}

// The reference stays good while other files are parsed, as a map does not move its elements.
const Node& ContentFolder::Parsed(const std::string& file) {
    if (const auto known = parsed.find(file); known != parsed.end())
        return known->second;
    const std::optional<std::string> text = ReadFile(file);
    // A missing file is kept as an empty node, so it is not looked for on disk again. If reading
    // or parsing throws, nothing is kept and the next call tries again.
    const Node node = text ? Node::Parse(*text, "content/" + file) : Node();
    if (IsSet(node)) {
        node.AllowKeys({"shared", "entries"});
        CheckEntryNames(node["entries"]);
    }
    return parsed[file] = node;
}

std::optional<ContentFolder::Document> ContentFolder::Find(const std::string& path) {
    // A file of its own comes before an entry: "units/archer" is looked for in units/archer.yaml,
    // then as the entry "archer" of units.yaml. A set is not a document itself, so its own path
    // does not match here.
    if (const Node& file = Parsed(path + ".yaml"); file && !IsSet(file))
        return Document{file, {}, {}, file};
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    const std::string setPath = path.substr(0, slash);
    const Node& set = Parsed(setPath + ".yaml");
    const Node entry = IsSet(set) ? set["entries"][path.substr(slash + 1)] : Node();
    return entry ? std::optional(Document{entry, setPath, set["shared"], set}) : std::nullopt;
}

std::vector<std::string> ContentFolder::List(const std::string& folder) {
    // The slash at the end keeps "units" from matching "units2/archer".
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    std::vector<std::string> paths;
    const auto add = [&](const std::string& path, const Node& document) {
        if (path.starts_with(prefix) && !IsAbstract(document))
            paths.push_back(path);
    };
    ForEachFile(root, root, [&](const fs::path& file) {
        const std::string path = file.lexically_relative(root).replace_extension().generic_string();
        // The added slash lets units.yaml through for the folder "units", because it may be a set
        // whose entries lie there. If it is a plain document, `add` turns it down. Files elsewhere
        // are not even parsed.
        if (file.extension() != ".yaml" || !(path + '/').starts_with(prefix))
            return;
        const Node& node = Parsed(path + ".yaml");
        if (!IsSet(node))
            add(path, node);
        else if (!IsAbstract(node["shared"]))
            for (const auto& [name, entry] : node["entries"].Entries())
                add(path + '/' + name, entry);
    });
    // The system gives the files of a folder in no fixed order.
    std::ranges::sort(paths);
    return paths;
}

} // namespace engine
