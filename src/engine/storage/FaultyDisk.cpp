#include "engine/storage/FaultyDisk.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {

/// Counts the save's calls and fails the chosen ones, as the judge of the save's disk.
struct FaultyDisk::System {
    std::array<std::int64_t, Calls> counts{};
    std::int64_t failures = 0;
    std::optional<Fault> fault;

    /// Counts the call, and gives the error number it is to fail with, if it is to fail.
    std::optional<int> Judge(Call call) {
        const std::int64_t count = ++counts[static_cast<std::size_t>(call)];
        if (!fault || fault->call != call || count < fault->first || count - fault->first >= fault->calls)
            return std::nullopt;
        ++failures;
        return fault->error;
    }
};

FaultyDisk::FaultyDisk() : system(std::make_unique<System>()) {
    SaveDisk::Install();
    SaveDisk::Judge([&system = *system](Call call) { return system.Judge(call); });
}

FaultyDisk::~FaultyDisk() {
    SaveDisk::Judge({});
}

void FaultyDisk::Fail(const Fault& fault) {
    system->fault = fault;
}

void FaultyDisk::Heal() {
    system->fault.reset();
    SaveDisk::Forget();
}

std::int64_t FaultyDisk::Count(Call call) const {
    return system->counts[static_cast<std::size_t>(call)];
}

std::int64_t FaultyDisk::Failures() const {
    return system->failures;
}

const char* FaultyDisk::Name(Call call) {
    switch (call) {
    case Call::Open: return "open";
    case Call::Read: return "read";
    case Call::Write: return "write";
    case Call::Sync: return "sync";
    case Call::Truncate: return "truncate";
    case Call::Stat: return "stat";
    case Call::Rename: return "rename";
    case Call::Remove: return "remove";
    case Call::Lock: return "lock";
    case Call::Room: return "room";
    case Call::Copy: return "copy";
    }
    return "call";
}

} // namespace engine
