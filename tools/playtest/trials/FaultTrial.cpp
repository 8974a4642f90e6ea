#include "playtest/trials/FaultTrial.h"

#include "core/progress/Strings.h"
#include "engine/storage/FaultyDisk.h"
#include "engine/storage/Settings.h"
#include "playtest/Progress.h"
#include "playtest/Session.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/bot/Campaign.h"
#include "playtest/trials/Child.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>

#include <fstream>
#include <sstream>

using namespace engine;

namespace FaultTrial {
namespace {

namespace fs = std::filesystem;
using Call = FaultyDisk::Call;
/// What a campaign's disk counted.
struct Counts {
    std::array<std::int64_t, FaultyDisk::Calls> calls{};
    /// The calls made before the second run's start, and by its end.
    std::array<std::int64_t, FaultyDisk::Calls> beforeRestart{}, afterRestart{};
    std::int64_t failures = 0;
};

constexpr Call Kinds[] = {Call::Write,  Call::Sync,   Call::Read, Call::Truncate, Call::Open, Call::Stat,
                          Call::Rename, Call::Remove, Call::Lock, Call::Room,     Call::Copy};
constexpr int KindCount = std::size(Kinds);
/// Of the faults of a kind, one in this many lasts to the end; the others alternate between the windows' lengths.
constexpr int LastingEvery = 3;
constexpr std::int64_t WindowCalls[] = {1, 6};
/// In turn. A full disk shows as its own refusal.
constexpr int Errors[] = {EIO, EIO, EACCES, ENOSPC};
/// The calls that a full disk fails, and which must never refuse a start when they fail for want of room.
constexpr Call NeedRoom[] = {Call::Write, Call::Sync, Call::Truncate, Call::Copy};
/// Of the runs, one in this many finds a damaged copy beside the sound save at its second start.
constexpr int DamagedCopyEvery = 3;

/// What a copy that is not a save may hold, in turn.
std::string Junk(int turn) {
    const std::string header("SQLite format 3\0", 16);
    switch (turn % 3) {
    case 0: return "Currency 99999\n";
    case 1: return std::string(3000, '\xa7');
    default: return header + std::string(8192, 'j');
    }
}

/// One line a key, with its type and value, so that two saves compare as texts.
std::string Describe(const Settings::Value& value) {
    return std::visit(
        [&](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "none";
            else
                return fmt::format("{} {}", value.index(), held);
        },
        value);
}

std::string Describe(const std::map<std::string, Settings::Value>& save) {
    std::string text;
    for (const auto& [key, value] : save)
        text += fmt::format("{}\t{}\n", key, Describe(value));
    return text;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The line of `key` in a described save, or "none".
std::string Line(const std::string& described, const std::string& key) {
    std::istringstream lines(described);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key + "\t"))
            return line;
    return key + "\tnone";
}

int Cleared(const std::string& described) {
    const std::string line = Line(described, GameSystem::Strings::Prefs::TotalClearedLevels);
    int cleared = 0;
    std::sscanf(line.c_str() + line.find('\t'), "\t0 %d", &cleared);
    return cleared;
}

/// The first key on which two described saves differ.
std::string FirstDifference(const std::string& expected, const std::string& found) {
    std::istringstream lines(expected + found);
    for (std::string line; std::getline(lines, line);) {
        const std::string key = line.substr(0, line.find('\t'));
        if (Line(expected, key) != Line(found, key))
            return fmt::format("{} where the undisturbed campaign has {}", Line(found, key), Line(expected, key));
    }
    return "nothing";
}

void Expect(const Child::Ending& ending, const std::string& what) {
    if (ending.kind != Child::Ending::Kind::Exited || ending.status != 0)
        throw std::runtime_error(fmt::format("{}: {}", what, ending.Describe()));
}

/// Starts the game on `saveDir` on a sound disk, and describes what it reads into `record`.
void Audit(const fs::path& saveDir, const fs::path& record, const std::string& what) {
    Expect(Child::Run([&] {
               const Session session({.saveDir = saveDir});
               std::ofstream(record) << Describe(Settings::All());
               return 0;
           }),
           what);
}

/// Plays the campaign on a disk with `fault`, and counts its calls. It is played in two runs of the game, so that the
/// second starts from the save, the copy and whatever the first left beside them.
Child::Ending Play(const fs::path& saveDir, std::uint64_t seed, int battles, const FaultyDisk::Fault* fault,
                   const std::string* junkCopy, Counts& counts) {
    return Child::Run([&] {
        FaultyDisk disk;
        if (fault)
            disk.Fail(*fault);
        const auto count = [&](std::array<std::int64_t, FaultyDisk::Calls>& calls) {
            for (int kind = 0; kind < FaultyDisk::Calls; ++kind)
                calls[static_cast<std::size_t>(kind)] = disk.Count(static_cast<Call>(kind));
        };
        for (int part = 0; part < 2; ++part) {
            if (part == 1 && junkCopy)
                std::ofstream(saveDir / "progress.db.good", std::ios::binary) << *junkCopy;
            if (part == 1)
                count(counts.beforeRestart);
            Session session({.saveDir = saveDir, .seed = seed});
            if (part == 1)
                count(counts.afterRestart);
            Campaign(session,
                     {.goal = Campaign::Goal::Battles, .battles = part == 0 ? battles / 2 : battles - battles / 2})
                .Play();
            session.GetEngine().Quit();
        }
        count(counts.calls);
        counts.failures = disk.Failures();
        return 0;
    });
}

/// What is wrong with what lies aside as damaged: all but `junkCopy`, which must lie there as it was, as a failing
/// disk never damages what it holds. Empty when nothing is.
std::string WronglyAside(const fs::path& saveDir, const std::string* junkCopy) {
    bool junkAside = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(saveDir)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("progress.db.damaged"))
            continue;
        if (junkCopy && !junkAside && name == "progress.db.damaged-1" && ReadAll(entry.path()) == *junkCopy)
            junkAside = true;
        else
            return name + " was moved aside as damaged";
    }
    if (junkCopy && !junkAside)
        return "the damaged copy was not moved aside as it was";
    return "";
}

/// Empty when the copy beside the save is an undamaged save; otherwise what it is instead.
std::string CopyFlaw(const fs::path& saveDir) {
    const fs::path copy = saveDir / "progress.db.good";
    if (!fs::is_regular_file(copy))
        return "there is no copy";
    sqlite3* database = nullptr;
    std::string flaw;
    sqlite3_open_v2(copy.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK ||
        sqlite3_step(statement) != SQLITE_ROW ||
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) != "ok" ||
        sqlite3_exec(database, "SELECT count(*) FROM settings", nullptr, nullptr, nullptr) != SQLITE_OK)
        flaw = fmt::format("the copy is not a sound save: {}", sqlite3_errmsg(database));
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return flaw;
}

/// The most levels cleared in any of the save's files that a start reads on its own, as an undamaged save.
int MostClearedInAFile(const fs::path& saveDir, const fs::path& scratch) {
    int most = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(saveDir)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("progress.db") || !entry.is_regular_file() || name.ends_with("-wal") ||
            name.ends_with("-journal") || name.ends_with("-shm"))
            continue;
        const fs::path alone = scratch / "alone";
        fs::remove_all(alone);
        fs::create_directories(alone);
        fs::copy_file(entry.path(), alone / "progress.db");
        for (const char* suffix : {"-wal", "-journal"})
            if (fs::path companion = fs::path(entry.path()) += suffix; fs::is_regular_file(companion))
                fs::copy_file(companion, alone / (std::string("progress.db") + suffix));
        Audit(alone, scratch / "alone.txt", "Reading " + name + " alone");
        most = std::max(most, Cleared(ReadAll(scratch / "alone.txt")));
    }
    return most;
}

} // namespace

void Run(std::uint64_t seed, int runs, int battles, Tally& tally) {
    Progress progress("faults", runs);
    progress.Done(0);
    const TemporaryFolder folder;
    const fs::path undisturbed = folder.Path() / "undisturbed";
    const Child::Shared<Counts> counts;
    Expect(Play(undisturbed, seed, battles, nullptr, nullptr, *counts), "The undisturbed campaign");
    const auto total = tally.calls = counts->calls;
    const Counts restart = *counts;
    Audit(undisturbed, folder.Path() / "undisturbed.txt", "The start after the undisturbed campaign");
    const std::string expected = ReadAll(folder.Path() / "undisturbed.txt");

    const int runsOfAKind = (runs + KindCount - 1) / KindCount;
    for (int run = 0; run < runs; progress.Done(++run)) {
        const Call call = Kinds[run % KindCount];
        const int turn = run / KindCount;
        const std::int64_t calls = total[static_cast<std::size_t>(call)];
        if (calls == 0)
            continue;
        const bool lasting = turn % LastingEvery == 1;
        // Half of the faults fall in the second start, call after call, where the storage looks at its files most.
        const auto kind = static_cast<std::size_t>(call);
        const std::int64_t from = restart.beforeRestart[kind], atStart = restart.afterRestart[kind] - from;
        const bool inTheStart = turn % 4 == 0 || turn % 4 == 3;
        const std::int64_t first = inTheStart && atStart > 0
                                       ? from + 1 + (turn / 2) % atStart
                                       : 1 + (runsOfAKind > 1 ? turn * (calls - 1) / (runsOfAKind - 1) : 0);
        const FaultyDisk::Fault fault{.call = call,
                                      .first = first,
                                      .calls =
                                          lasting ? FaultyDisk::Lasting : WindowCalls[turn % std::size(WindowCalls)],
                                      .error = Errors[turn % std::size(Errors)]};
        const std::string junk = Junk(turn);
        const std::string* junkCopy = turn % DamagedCopyEvery == DamagedCopyEvery - 1 ? &junk : nullptr;
        const std::string what =
            fmt::format("A fault at {} call {} of {} ({}, {}){}", FaultyDisk::Name(call), fault.first, calls,
                        lasting ? "to the end" : fmt::format("for {}", fault.calls), strerror(fault.error),
                        junkCopy ? ", with a damaged copy beside the save at the second start" : "");
        const fs::path saveDir = folder.Path() / "disturbed";
        fs::remove_all(saveDir);
        ++tally.runs;
        tally.lasting += lasting;

        *counts = {};
        const Child::Ending ending = Play(saveDir, seed, battles, &fault, junkCopy, *counts);
        const bool refused = ending.kind == Child::Ending::Kind::Exited && ending.status == Child::Threw &&
                             ending.output.find("progress.db: cannot be opened") != std::string::npos;
        if (!refused)
            Expect(ending, what);
        else if (fault.error == ENOSPC &&
                 std::find(std::begin(NeedRoom), std::end(NeedRoom), call) != std::end(NeedRoom))
            throw std::runtime_error(fmt::format("{}: a full disk refused a start: {}", what, ending.Describe()));
        tally.refusedStarts += refused;
        tally.failed += counts->failures;

        Audit(saveDir, folder.Path() / "disturbed.txt", what + ", then a start");
        if (const std::string aside = WronglyAside(saveDir, junkCopy); !aside.empty())
            throw std::runtime_error(fmt::format("{}: {}", what, aside));
        if (const std::string flaw = CopyFlaw(saveDir); !flaw.empty())
            throw std::runtime_error(fmt::format("{}, then a start: {}", what, flaw));
        const std::string found = ReadAll(folder.Path() / "disturbed.txt");
        if (lasting || refused) {
            if (const int most = MostClearedInAFile(saveDir, folder.Path()); Cleared(found) < most)
                throw std::runtime_error(fmt::format("{}: the start has {} levels cleared, and an undamaged file {}",
                                                     what, Cleared(found), most));
        } else if (found != expected) {
            throw std::runtime_error(fmt::format("{}: the start has {}", what, FirstDifference(expected, found)));
        }
    }
}

} // namespace FaultTrial
