/*
 * Derives a file's name and its loader path from the stored path by text alone, without looking at
 * the disk.
 */
#include "library/ResourcesItem.h"

namespace KestroLibrary {

std::string DynamicResourcesItem::Name() const {
    return std::filesystem::path(path).stem().string();
}

std::string DynamicResourcesItem::ResourcePath() const {
    constexpr std::string_view Folder = "Resources";
    // The last occurrence counts: "Resources/a/Resources/b.png" gives "b".
    const std::size_t folder = path.rfind(Folder);
    if (folder == std::string::npos)
        throw std::out_of_range("The path \"" + path + "\" is not inside a Resources folder");

    // The extra 1 skips the separator after the folder.
    const std::size_t start = folder + Folder.size() + 1;
    const std::size_t dot = path.rfind('.');
    // A dot before start belongs to a folder's name, and would make the length below wrap round.
    if (dot == std::string::npos || dot < start)
        throw std::out_of_range("The path \"" + path + "\" has no extension");
    return path.substr(start, dot - start);
}

} // namespace KestroLibrary
