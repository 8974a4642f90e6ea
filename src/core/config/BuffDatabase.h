#pragma once

#include "core/config/BuffData.h"

using BuffList = std::vector<engine::Ref<BuffData>>;

/// Every buff.
class BuffDatabase final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<BuffDatabase>& type);

    const BuffList& Buffs() const { return buffs; }

    /// For authors: puts the buffs with this identifier into Results.
    void SearchId(int id);
    const BuffList& Results() const { return results; }
    /// For authors: logs an error for each buff whose identifier an earlier one has, and is true when there is none.
    bool VerifyBuffsIntegrity() const;

private:
    /// Each buff is listed once, and all of a set's. Identifiers that repeat are for VerifyBuffsIntegrity to find.
    void CheckWritten(const engine::Node& fields) const override;

    BuffList buffs;
    int searchId = 0;
    BuffList results;
};
