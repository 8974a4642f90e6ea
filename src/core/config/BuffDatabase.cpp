/*
 * Keeps the list of buffs and checks it at two levels: CheckWritten refuses a list with repeated
 * or forgotten entries, while VerifyBuffsIntegrity only logs clashing identifiers.
 */
#include "core/config/BuffDatabase.h"

#include "core/config/CatalogueChecks.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <set>

using namespace engine;

void BuffDatabase::Describe(TypeBuilder<BuffDatabase>& type) {
    type.Field("buffs", &BuffDatabase::buffs).NotEmpty().Field("searchId", &BuffDatabase::searchId);
}

void BuffDatabase::SearchId(int id) {
    // Filtering a copy leaves the catalogue whole. An identifier that no buff has gives an empty
    // result, and a repeated one gives several buffs.
    results = buffs;
    std::erase_if(results, [id](const Ref<BuffData>& buff) { return buff->BuffId() != id; });
}

void BuffDatabase::CheckWritten(const Node& fields) const {
    std::vector<CatalogueChecks::Listed> listed;
    CatalogueChecks::AddListed(listed, buffs, fields["buffs"]);
    CatalogueChecks::RequireListedWhole(listed, Path());
}

bool BuffDatabase::VerifyBuffsIntegrity() const {
    std::set<int> taken;
    for (const Ref<BuffData>& buff : buffs)
        if (!taken.insert(buff->BuffId()).second)
            Log::Error(buff->Path() + " repeats the buff identifier " + std::to_string(buff->BuffId()));
    // Identifiers 1, 2 and 2 leave two in the set against three buffs, so the result is false.
    return taken.size() == buffs.size();
}
