#pragma once

#include "kits/Parameters.h"

#include <filesystem>
#include <fstream>

namespace kits {

/// Where the local analytics kits put what a real one would send.
class EventSink {
public:
    virtual void Write(const std::string& kit, const std::string& event, const Parameters& fields = {}) = 0;

protected:
    ~EventSink() = default;
};

/// One JSON line for each event in events.jsonl. A full file becomes events.old.jsonl, in place of the one before.
/// Saved progress comes first: on a disk that is all but full the old file goes, then the current one, and then
/// events are dropped.
class EventJournal final : public EventSink {
public:
    static constexpr std::uintmax_t MaxBytes = 1 << 20;

    /// Without a folder, nothing is kept.
    explicit EventJournal(const std::filesystem::path& folder);

    void Write(const std::string& kit, const std::string& event, const Parameters& fields) override;

private:
    void StartNewFile();
    /// Frees what it holds until `needed` bytes leave the disk's reserve; false when they still do not.
    bool GiveWay(std::uintmax_t needed);

    std::filesystem::path path;
    std::ofstream file;
    std::uintmax_t bytes = 0;
};

} // namespace kits
