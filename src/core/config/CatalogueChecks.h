#pragma once

#include "engine/content/Asset.h"

#include <functional>

/// What makes a catalogue whole, beyond each of its values: every entry is listed once, and what saves or the lab tell
/// entries apart by belongs to one entry only. Each refusal has the place of the slip.
namespace CatalogueChecks {

/// An entry of a catalogue's lists, and where it is listed.
struct Listed {
    const engine::Asset* entry;
    engine::Node written;
};

/// The entries of a list of references, with the nodes that name them, in the order read.
template <class List>
void AddListed(std::vector<Listed>& listed, const List& entries, const engine::Node& written) {
    for (std::size_t i = 0; i < entries.size() && i < written.Items().size(); ++i)
        listed.push_back({entries[i].Get(), written.Items()[i]});
}

/// Refuses an entry listed a second time, where it is listed again, and an entry that a set holds beside listed ones
/// and that is not listed itself, at its place: a line dropped from the list would otherwise leave it out of the game
/// without a word. Entries that are files of their own are free to be listed or not. `catalogue` names the list.
void RequireListedWhole(const std::vector<Listed>& listed, const std::string& catalogue);

/// Refuses, at the later entry's place, two entries that `identity` gives the same text. `what` names that text
/// ("key"), and `why` says what relies on it.
void RequireOwnIdentity(const std::vector<Listed>& listed,
                        const std::function<std::string(const engine::Asset&)>& identity, const std::string& what,
                        const std::string& why);

} // namespace CatalogueChecks
