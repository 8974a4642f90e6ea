#pragma once

#include "engine/content/Node.h"

#include <unordered_map>

namespace engine {

/// Finds keys in the entries of a map as it grows, so that building a map takes a time in proportion to its size.
/// Small maps, which are nearly all, are searched in place; larger ones through an index.
class EntryIndex {
public:
    /// The place of `key` in `entries`, or their count when it is not there. Between calls, `entries` may only have
    /// grown at its end.
    std::size_t Find(const std::vector<Node::Entry>& entries, const std::string& key);

private:
    /// Beyond this many entries, a search in place costs more than an index.
    static constexpr std::size_t LargestSearched = 32;

    std::unordered_map<std::string, std::size_t> where;
    std::size_t indexed = 0; ///< The entries that `where` holds.
};

} // namespace engine
