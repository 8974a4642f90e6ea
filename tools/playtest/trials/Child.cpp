/*
 * Runs a function in a forked process and tells how it ended, with the last of what it wrote to
 * standard error. The parent reads the pipe and looks at the child's memory in turn until the pipe
 * closes, and then collects its status. Time is limited by the kernel, memory by the parent.
 */
#include "playtest/trials/Child.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

namespace Child {
namespace {

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer makes code slower and larger in memory, hence the wider limits.
constexpr rlim_t MostProcessorSeconds = 240;
constexpr long MostBytes = 2'500'000'000;
#else
constexpr rlim_t MostProcessorSeconds = 30;
constexpr long MostBytes = 1'000'000'000;
#endif
constexpr int MillisecondsBetweenLooks = 20;
constexpr std::size_t MostOutput = 16'000;

[[noreturn]] void BeTheChild(const std::function<int()>& work, int errorPipe) {
    dup2(errorPipe, STDERR_FILENO);
    // The soft limit sends SIGXCPU, which KindOfSignal reads as a hang; a hard limit would send
    // SIGKILL and look like any other kill.
    const rlimit time{MostProcessorSeconds, RLIM_INFINITY}, noCore{0, 0};
    setrlimit(RLIMIT_CPU, &time);
    setrlimit(RLIMIT_CORE, &noCore);
    try {
        if (!std::freopen("/dev/null", "w", stdout))
            throw std::runtime_error("Standard output cannot be silenced");
        // Leaves without running the exit handlers and static destructors that were copied from
        // the parent.
        std::_Exit(work());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::_Exit(Threw);
    }
}

// The second number in statm is the resident pages. If the file cannot be read the result is 0,
// which is under any limit.
long BytesHeldBy(pid_t child) {
    long reservedPages = 0, residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", child)) >> reservedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

/// Waits a moment for more. False once the pipe has closed.
bool Collect(int errorPipe, std::string& output) {
    if (pollfd wanted{errorPipe, POLLIN}; poll(&wanted, 1, MillisecondsBetweenLooks) <= 0)
        return true;
    char buffer[4096];
    const ssize_t count = read(errorPipe, buffer, sizeof buffer);
    if (count <= 0)
        return false;
    output.append(buffer, static_cast<std::size_t>(count));
    // Keeps the end, where the cause of a crash tends to be: of 17000 characters the first 1000
    // go.
    output.erase(0, output.size() - std::min(output.size(), MostOutput));
    return true;
}

Ending::Kind KindOfSignal(int signal) {
    return signal == SIGKILL ? Ending::Kind::Killed : signal == SIGXCPU ? Ending::Kind::Hung : Ending::Kind::Crashed;
}

} // namespace

// `status` holds the exit code after an exit, and the signal's number otherwise.
std::string Ending::Describe() const {
    switch (kind) {
    case Kind::Exited: return fmt::format("exit status {}\n{}", status, output);
    case Kind::Hung: return "it hung\n" + output;
    case Kind::OutOfMemory: return "it took too much memory\n" + output;
    default: return fmt::format("{}\n{}", strsignal(status), output);
    }
}

Ending Run(const std::function<int()>& work) {
    // Text still buffered at the fork would be copied into the child and could be written twice.
    std::fflush(nullptr);
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw std::runtime_error(fmt::format("A child process cannot be started: {}", strerror(errno)));
    if (child == 0)
        BeTheChild(work, ends[1]);
    // While the parent held this end open the pipe would not close, and the loop below would not
    // end.
    close(ends[1]);

    std::string output;
    bool tooLarge = false;
    // Reading goes on after the kill until the pipe closes, but the memory is not checked again.
    // Constant reading also keeps the child from blocking on a full pipe.
    while (Collect(ends[0], output))
        if (!tooLarge && BytesHeldBy(child) > MostBytes)
            tooLarge = kill(child, SIGKILL) == 0;
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);

    if (WIFEXITED(status))
        return {Ending::Kind::Exited, WEXITSTATUS(status), output};
    return {tooLarge ? Ending::Kind::OutOfMemory : KindOfSignal(WTERMSIG(status)), WTERMSIG(status), output};
}

} // namespace Child
