/*
 * Rethrows the exception being handled to learn its type, and keeps the first ContentError for
 * ThrowIfAny.
 */
#include "engine/base/BrokenContent.h"

#include "engine/base/PerRun.h"

#include <optional>

namespace engine::BrokenContent {
namespace {

std::optional<ContentError>& First() {
    return PerRun<std::optional<ContentError>>();
}

} // namespace

void NoteCurrent() {
    try {
        throw;
    } catch (const ContentError& error) {
        if (!First())
            First() = error;
    } catch (...) {
    }
}

// The error stays kept, so a later call in the same run throws it again.
void ThrowIfAny() {
    if (First())
        throw *First();
}

} // namespace engine::BrokenContent
