// The game, in a window.

#include "app/CommandLine.h"
#include "app/SizeOption.h"
#include "app/setup/GameTypes.h"
#include "app/setup/LocalKits.h"
#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneLoader.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

using namespace engine;

namespace {

// Shown by `--version` and passed to the window as its title.
constexpr const char* Title = "Torvane";

/// A standard stream that was closed would be the number of the next file opened, which messages would then overwrite.
/// One that is a pipe whose reader has gone would end the game at the next message.
void KeepStandardStreamsOpen() {
    // With the signal ignored, a write to a broken pipe fails with an error that the writer can
    // see.
    std::signal(SIGPIPE, SIG_IGN);
    // `open` gives the lowest free number, so going upwards fills each gap with its own stream: if
    // only 2 is closed, the call returns 2. Any other result ends the attempt.
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(stream, F_GETFD) == -1 && open("/dev/null", O_RDWR) != stream)
            return;
}

// The engine comes after the type registration and before the window and the kits, which both take
// it. As locals die in reverse order, the window goes before the engine.
void Play(const std::optional<std::filesystem::path>& saveDir, std::optional<glm::ivec2> size) {
    // No path at all falls back to the default folder below; only a path that is present but empty
    // is refused.
    if (saveDir && saveDir->empty())
        throw std::runtime_error("'': cannot be the save folder: an empty path names no folder");
    RegisterGameTypes();
    Engine engine({.saveDir = saveDir ? *saveDir : Device::UserDataFolder() / "torvane"});
    Window window(engine, Title, size);
    InstallLocalKits(engine, {.rumble = Device::Rumble, .openLink = Device::OpenLink});
    SceneLoader::Load(0);
    window.Run();
}

} // namespace

int main(int argc, char** argv) {
    KeepStandardStreamsOpen();
    std::optional<std::filesystem::path> saveDir;
    std::optional<glm::ivec2> size;

    CLI::App app("Torvane: fuse heroes in the lab and lead them into battle. The mouse is your finger.", "torvane");
    app.add_option("--save-dir", saveDir,
                   "Folder in which progress is kept; by default 'torvane' in $XDG_DATA_HOME or ~/.local/share")
        ->type_name("DIR");
    AddSizeOption(app, size);
    app.set_version_flag("--version", fmt::format("{} {}", Title, Application::Version()), "Prints the version");
    // Help and version leave here with status 0, before any engine or window exists.
    if (const std::optional<int> status = CommandLine::ParseCommandLine(app, argc, argv))
        return *status;

    // Failures of setup and of the running game both end here, with a status other than
    // `UsageError`.
    try {
        Play(saveDir, size);
    } catch (const std::exception& error) {
        Log::ToStandardError(fmt::format("torvane: {}", error.what()));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
