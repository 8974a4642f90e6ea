#include "engine/base/PerRun.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

} // namespace

void AtShutdown(void (*release)()) {
    Releases().push_back(release);
}

void RunShutdown() {
    // Last made, first destroyed. A destructor may bring another state back, which then goes too.
    while (!Releases().empty()) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

} // namespace engine::detail
