#pragma once

#include <sys/mman.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

/// Work that may crash, hang or be killed, done in a copy of this process. No game may be running in the original.
namespace Child {

struct Ending {
    enum class Kind { Exited, Killed, Crashed, Hung, OutOfMemory };

    Kind kind = Kind::Exited;
    int status = 0;     ///< The exit status, or the signal's number.
    std::string output; ///< The end of what it wrote to standard error.

    std::string Describe() const;
};

/// The exit status for an exception out of the work, whose text ends the output. The sanitizers exit with 1.
constexpr int Threw = 3;

/// `work` gives the exit status. A hang is measured in processor time, so a busy machine does not make one.
Ending Run(const std::function<int()>& work);

/// A plain record that the children write and this process reads, however they end.
template <class Record>
class Shared {
    static_assert(std::is_trivially_copyable_v<Record>);

public:
    Shared() {
        void* memory = mmap(nullptr, sizeof(Record), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::runtime_error("No memory can be shared with a child process");
        record = new (memory) Record();
    }
    Shared(const Shared&) = delete;
    ~Shared() { munmap(record, sizeof(Record)); }

    Record& operator*() const { return *record; }
    Record* operator->() const { return record; }

private:
    Record* record;
};

} // namespace Child
