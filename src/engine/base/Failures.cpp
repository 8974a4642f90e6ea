/*
 * Records the exception being handled as a count and a text. ReportCurrent must be called from
 * within a catch block, since both CurrentProblem and NoteCurrent rethrow that exception to
 * inspect it.
 */
#include "engine/base/Failures.h"

#include "engine/base/BrokenContent.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

namespace engine::Failures {
namespace {

int count = 0;
std::string last;

std::string CurrentProblem() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace

int Count() {
    return count;
}

const std::string& Last() {
    return last;
}

// A ContentError that BrokenContent has kept is not forgotten here.
void Clear() {
    count = 0;
    last.clear();
}

void ReportCurrent(const Object* where) {
    ++count;
    BrokenContent::NoteCurrent();
    last = where ? fmt::format("{}: {}", where->Path(), CurrentProblem()) : CurrentProblem();
    Log::ToStandardError("Exception in " + last);
    Log::Write(LogType::Exception, last);
}

} // namespace engine::Failures
