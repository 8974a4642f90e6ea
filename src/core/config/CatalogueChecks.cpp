/*
 * Checks a catalogue's listed entries for repeats, for forgotten members of a set and for shared
 * identities. The checks work on pairs of an entry and the node that names it, so that a refusal
 * can point at the place in the content.
 */
#include "core/config/CatalogueChecks.h"

#include "engine/content/Content.h"
#include "engine/content/ContentFolder.h"

#include <fmt/format.h>

#include <map>
#include <set>

using namespace engine;

namespace CatalogueChecks {
namespace {

void RequireListedOnce(const std::vector<Listed>& listed) {
    // try_emplace leaves an existing element as it is, so the map keeps the first place of each
    // entry for the message.
    std::map<const Asset*, const Node*> first;
    for (const Listed& each : listed)
        if (const auto [earlier, isNew] = first.try_emplace(each.entry, &each.written); !isNew)
            each.written.Fail(
                fmt::format("'{}' is listed twice: it is also at {}", each.entry->Path(), earlier->second->Place()));
}

// Works in two passes: the first gathers the listed paths and the sets they come from, the second
// looks through those sets for paths that are not listed. If a set holds a, b and c and only a and
// b are listed, c is refused at its own place. A set with no listed entry is not looked at.
void RequireSetsListedWhole(const std::vector<Listed>& listed, const std::string& catalogue) {
    std::set<std::string> paths, sets;
    for (const Listed& each : listed) {
        paths.insert(each.entry->Path());
        if (const std::optional<ContentFolder::Document> document = ContentFolder::Current().Find(each.entry->Path());
            document && !document->set.empty())
            sets.insert(document->set);
    }
    for (const std::string& set : sets)
        for (const std::string& path : Content::List(set))
            if (!paths.contains(path))
                if (const std::optional<ContentFolder::Document> document = ContentFolder::Current().Find(path);
                    document && document->set == set)
                    document->body.Fail(
                        fmt::format("{} is not listed in {}, which lists others of {}", path, catalogue, set));
}

} // namespace

void RequireListedWhole(const std::vector<Listed>& listed, const std::string& catalogue) {
    RequireListedOnce(listed);
    RequireSetsListedWhole(listed, catalogue);
}

void RequireOwnIdentity(const std::vector<Listed>& listed, const std::function<std::string(const Asset&)>& identity,
                        const std::string& what, const std::string& why) {
    std::map<std::string, const Asset*> owners;
    for (const Listed& each : listed) {
        const auto [owner, isNew] = owners.try_emplace(identity(*each.entry), each.entry);
        // One entry listed twice passes here, because it is then its own owner; RequireListedOnce
        // deals with that case.
        if (!isNew && owner->second != each.entry)
            throw ContentError(fmt::format("{}: {} has the {} '{}', as {} at {} has; {}", each.entry->Place(),
                                           each.entry->Path(), what, owner->first, owner->second->Path(),
                                           owner->second->Place(), why));
    }
}

} // namespace CatalogueChecks
