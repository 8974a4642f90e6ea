#pragma once

#include "engine/content/Node.h"

#include <filesystem>
#include <map>
#include <optional>

namespace engine {

/// The files of the content folder, and the documents in them as they are written.
class ContentFolder {
public:
    struct Document {
        Node body;
        std::string set; ///< The path of the set that it is an entry of, if any.
        Node shared;     ///< What that set lays under its entries.
        Node file;       ///< All of the file that holds it: the set, or the document alone.
    };

    static ContentFolder& Current();
    /// False for a path that is absolute or climbs out with "..".
    static bool StaysInside(const std::string& path);

    void SetRoot(std::filesystem::path folder) { root = std::move(folder); }
    void Overlay(const std::string& file, const std::string& text);

    /// Nothing for a missing file. A path that would leave the folder throws.
    std::optional<std::string> ReadFile(const std::string& file) const;
    std::optional<Document> Find(const std::string& path);
    /// The paths of the documents under `folder` that are not abstract, sorted.
    std::vector<std::string> List(const std::string& folder);

private:
    /// Nothing for a missing file.
    const Node& Parsed(const std::string& file);

    std::filesystem::path root;
    std::map<std::string, std::string> overlays;
    std::map<std::string, Node> parsed;
};

} // namespace engine
