#pragma once

#include <functional>
#include <optional>

/// The file system through which the save reaches its files: SQLite's default one, in front of which this keeps the
/// system's error number of the last call that failed. SQLite does not always hand that number on: a commit whose
/// write to the log fails loses it, and a message must still give the system's own reason. Tests make its calls fail
/// on purpose (FaultyDisk). On the thread that saves.
namespace engine::SaveDisk {

/// The kinds of call that can be made to fail: SQLite's, and from Stat on the storage's own (FileCalls), whose opens
/// and reads count as Open and Read too.
enum class Call { Open, Read, Write, Sync, Truncate, Stat, Rename, Remove, Lock, Room, Copy };

/// Puts it in front of SQLite's default file system, once a process, before the save's first file is opened.
void Install();

/// The system's error number of the last call that failed since Forget, or 0 when none did or it gave none.
int LastError();
void Forget();

/// Asked before each call of the kinds above: nothing lets it go on to the disk, a number fails it as the system would
/// with that error number (0 for a failure whose reason is lost). Without one, as at first, every call goes through.
void Judge(std::function<std::optional<int>(Call)> judge);
/// Asks the judge about one of the storage's own calls: the error number to fail it with, set in errno, or nothing.
std::optional<int> Verdict(Call call);

} // namespace engine::SaveDisk
