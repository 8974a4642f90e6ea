#pragma once

#include "engine/storage/SaveError.h"
#include "engine/storage/Settings.h"

#include <cstdint>
#include <memory>
#include <set>

struct sqlite3;

namespace engine {

/// One connection to a save file. It opens the file as found: until a write has gone through, closing it folds
/// nothing into the file, so that a file found damaged is moved aside as it was. Each of SQLite's results that
/// refuses becomes a SaveError here, with the meaning that SaveCause gives it.
class SaveDatabase {
public:
    using Values = std::map<std::string, Settings::Value>;

    /// What an undamaged file holds. Of two files of one save, the newer has the higher generation.
    struct Contents {
        Values values;
        std::int64_t generation = 0;
        /// Why the file, which reads as undamaged, cannot take the game's writes as it is: read-only, or with a view, a
        /// trigger or a changed table. Empty when it can.
        std::string flaw;
    };

    /// Opens `path` to be played and reads it whole. A file that reads as damaged is read again on a fresh
    /// connection as SaveRetry says, and only one that fails every time is. `mustHaveTable` when a file without the
    /// table of settings has lost it. Throws SaveError.
    static std::unique_ptr<SaveDatabase> Load(const std::filesystem::path& path, bool mustHaveTable,
                                              Contents& contents);
    /// Reads the undamaged save at `path` where it lies, with all that its log holds, as Load does, but without
    /// changing it or its companions and without needing room on the disk. Throws SaveError.
    static Contents Weigh(const std::filesystem::path& path, bool mustHaveTable);

    /// Look opens the file only to read it.
    enum class Use { Play, Look };
    SaveDatabase(const std::filesystem::path& path, Use use);
    SaveDatabase(const SaveDatabase&) = delete;
    ~SaveDatabase();

    /// Throws SaveError, Damaged when the file cannot be read as a save.
    Contents Read(bool mustHaveTable);
    /// Makes the table and sets how the log is kept, once the file has proved undamaged. From then on closing folds the
    /// log into the file. Throws SaveError, NoRoom on a full disk.
    void Prepare();
    /// From now on closing folds nothing into the file, which no longer is the one this connection wrote.
    void LeaveAsFound();
    /// Makes the table as it must be, deleting every key that `values` lacks, as `generation`, in one transaction.
    void WriteAll(const Values& values, std::int64_t generation);
    /// Stores the `changed` keys of `values`, deleting those it lacks, as `generation`, in one transaction.
    void WriteChanges(const Values& values, const std::set<std::string>& changed, std::int64_t generation);
    /// Waits until what was written is in the file on the disk.
    void Flush();
    /// Writes a whole copy of the save at `path`, which must be free.
    void CopyTo(const std::filesystem::path& path);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// On a full disk, tries again once the log has been folded back, so that the commit can reuse its room.
    void Store(const Values& values, const std::set<std::string>& keys, bool whole, std::int64_t generation);
    /// `whole`: the keys are all there are.
    void Transaction(const Values& values, const std::set<std::string>& keys, bool whole, std::int64_t generation);
    std::string Flaw();

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
    bool prepared = false;
    /// The generation in the file's header. Stamping it again on each commit would write one more page each time.
    std::int64_t stamped = 0;
};

} // namespace engine
