/*
 * Scans short lists and sends longer ones through a hash map.
 */
#include "engine/content/EntryIndex.h"

#include <algorithm>

namespace engine {

std::size_t EntryIndex::Find(const std::vector<Node::Entry>& entries, const std::string& key) {
    if (entries.size() <= LargestSearched)
        return static_cast<std::size_t>(std::ranges::find(entries, key, &Node::Entry::key) - entries.begin());
    // Only entries added since the last call are hashed; emplace keeps a repeated key's first
    // place.
    for (; indexed < entries.size(); ++indexed)
        where.emplace(entries[indexed].key, indexed);
    const auto found = where.find(key);
    return found == where.end() ? entries.size() : found->second;
}

} // namespace engine
