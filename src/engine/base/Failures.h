#pragma once

#include "engine/base/Object.h"

namespace engine {

/// Exceptions that ended a callback. Each is counted, logged and written to standard error; the frame goes on.
namespace Failures {
int Count();
/// The text of the latest one.
const std::string& Last();
void Clear();
/// Records the exception being handled.
void ReportCurrent(const Object* where);
} // namespace Failures

/// Runs `callback` so that an exception ends it alone.
template <class Callback>
void Guarded(const Object* where, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Failures::ReportCurrent(where);
    }
}

} // namespace engine
