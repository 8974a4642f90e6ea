#include "engine/storage/StartPlan.h"

namespace engine {

StartPlan StartPlan::Choose(const Finding& save, const Finding& copy) {
    using Kind = Finding::Kind;
    const bool saveUsable = save.kind == Kind::Undamaged, copyUsable = copy.kind == Kind::Undamaged;
    if (!saveUsable && copy.kind == Kind::NotAFile)
        return {.from = From::Nowhere};
    StartPlan plan{.setSaveAside = save.kind == Kind::Damaged || save.kind == Kind::NotAFile,
                   .setCopyAside = copy.kind == Kind::Damaged};
    if (saveUsable && (!copyUsable || save.generation >= copy.generation))
        plan.from = From::Save;
    else if (copyUsable)
        plan.from = From::Copy;
    else
        plan.from = From::Fresh;
    // This run's save is one generation above the file it goes on from, so it is newer than an undamaged copy.
    plan.mayReplaceCopy = copy.kind == Kind::Missing || copy.kind == Kind::Damaged || copyUsable;
    return plan;
}

} // namespace engine
