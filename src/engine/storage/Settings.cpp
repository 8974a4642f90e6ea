/*
 * Keeps the values in a map that lives for the run, with the set of keys changed since the last
 * write. Getters read the map, setters and deletion mark keys, and Commit or Sync hands both to
 * the SaveFile through Save. A SaveError there leaves the store failing until a later Save
 * succeeds.
 */
#include "engine/storage/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveRetry.h"

namespace engine::Settings {
namespace {

constexpr const char* WaitsForRoom =
    "Progress cannot be saved until there is room on the disk, and is saved as soon as there is: ";

struct Store {
    SaveFile::Values values;
    std::set<std::string> changed;
    std::unique_ptr<SaveFile> file;
    /// Since the last write that went through. A failure is reported once, when it begins.
    bool failing = false;
    /// A wait for the disk failed, and is tried again with the write.
    bool waitOwed = false;
    int framesUntilRetry = 0;

    bool Save(bool waitForDisk, SaveFile::Scope scope) {
        waitForDisk |= waitOwed;
        // Without a file nothing is written and the values stay in memory. While failing, a write
        // is made even when no key has changed, since only a Save that goes through ends the
        // failure.
        if (!file || (changed.empty() && !waitForDisk && !failing && scope == SaveFile::Scope::Changes))
            return !failing;
        try {
            file->Write(values, changed, scope);
            // Cleared before the flush: if only the flush fails, these keys are not written again,
            // but `waitOwed` makes the next Save flush.
            changed.clear();
            if (waitForDisk)
                file->Flush(values);
            failing = waitOwed = false;
        } catch (const SaveError& error) {
            waitOwed = waitForDisk;
            if (error.refusal == Refusal::NoRoom)
                Fail(std::string(WaitsForRoom) + error.what());
            else
                Fail(std::string("Progress cannot be saved just now and will be retried: ") + error.what());
        }
        return !failing;
    }

    void Fail(const std::string& message) {
        if (!failing)
            Log::Notice(message);
        failing = true;
        framesUntilRetry = SaveRetry::FramesBetweenWrites;
    }
};

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = All().find(key);
    // Types are not converted: a key that holds the int 3 gives GetFloat its fallback.
    const T* value = found == All().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

} // namespace

void Set(const std::string& key, Value value) {
    Store& store = PerRun<Store>();
    // For a key already there, try_emplace leaves the old value in place to compare with, and
    // setting an equal value marks nothing changed.
    const auto [entry, isNew] = store.values.try_emplace(key, value);
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    store.changed.insert(key);
}

int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

bool HasKey(const std::string& key) {
    return All().contains(key);
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void DeleteKey(const std::string& key) {
    // The key enters `changed` though `values` no longer has it, which is how a removal reaches
    // Write.
    if (Store& store = PerRun<Store>(); store.values.erase(key) > 0)
        store.changed.insert(key);
}

const std::map<std::string, Value>& All() {
    return PerRun<Store>().values;
}

bool Sync(Keys keys) {
    return PerRun<Store>().Save(true, keys == Keys::All ? SaveFile::Scope::Everything : SaveFile::Scope::Changes);
}

void Open(const std::filesystem::path& folder) {
    Store& store = PerRun<Store>();
    store = {};
    store.file = std::make_unique<SaveFile>(folder, store.values);
    if (const std::optional<SaveError>& refusal = store.file->StartedWithoutRoom())
        store.Fail(std::string(WaitsForRoom) + refusal->what());
}

void Commit() {
    // The countdown runs only while failing: set to 60, it reaches 0 at the sixtieth Commit, which
    // tries again. Sync does not wait for it.
    if (Store& store = PerRun<Store>(); !store.failing || --store.framesUntilRetry <= 0)
        store.Save(false, SaveFile::Scope::Changes);
}

} // namespace engine::Settings
