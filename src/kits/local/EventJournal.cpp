/*
 * Turns each event into a JSON line and appends it to a file in the given folder. Write first
 * keeps the file within its size limit, through StartNewFile, and then the disk within its
 * reserve, through GiveWay. Both reset `bytes` when they empty the file, so the size is asked of
 * the disk only once, at the start.
 */
#include "kits/local/EventJournal.h"

#include "engine/storage/DiskRoom.h"
#include "engine/time/Clock.h"
#include "kits/local/KitFile.h"

#include <nlohmann/json.hpp>

namespace kits {

EventJournal::EventJournal(const std::filesystem::path& folder) {
    if (folder.empty())
        return;
    path = folder / "events.jsonl";
    // Comes before the open, which could block on a pipe of that name.
    KitFile::MovedAsideUnlessRegular(path);
    file.open(path, std::ios::app);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // On failure file_size gives the largest value there is, and adding a line's length to that
    // would wrap round.
    bytes = error ? 0 : size;
}

void EventJournal::Write(const std::string& kit, const std::string& event, const Parameters& fields) {
    if (path.empty())
        return;
    using Json = nlohmann::ordered_json;
    Json record{{"time", engine::Clock::Format(engine::Clock::Now())}, {"kit", kit}, {"event", event}};
    for (const Parameter& field : fields)
        std::visit([&](const auto& value) { record["fields"][field.name] = value; }, field.value);
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    // MaxBytes is 1,048,576: with 1,048,500 bytes held, a line of 76 still fits, and one of 77
    // starts a new file.
    if (bytes + line.size() > MaxBytes)
        StartNewFile();
    if (!engine::DiskRoom::LeavesReserve(path.parent_path(), line.size()) && !GiveWay(line.size()))
        return;
    file.clear(); // A disk that was full may have room again.
    file << line << std::flush;
    bytes += line.size();
}

bool EventJournal::GiveWay(std::uintmax_t needed) {
    std::error_code ignored;
    std::filesystem::remove(path.parent_path() / "events.old.jsonl", ignored);
    if (engine::DiskRoom::LeavesReserve(path.parent_path(), needed))
        return true;
    file.close();
    // Truncating gives back the current file's room, at the cost of the events in it.
    file.open(path, std::ios::trunc);
    bytes = 0;
    return engine::DiskRoom::LeavesReserve(path.parent_path(), needed);
}

void EventJournal::StartNewFile() {
    file.close();
    std::error_code ignored;
    std::filesystem::rename(path, path.parent_path() / "events.old.jsonl", ignored);
    file.open(path, std::ios::trunc);
    bytes = 0;
}

} // namespace kits
