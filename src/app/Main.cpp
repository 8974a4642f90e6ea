// The game, in a window.

#include "app/SizeOption.h"
#include "app/setup/GameTypes.h"
#include "app/setup/LocalKits.h"
#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneLoader.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr const char* Title = "Torvane";

void Play(const std::filesystem::path& saveDir, std::optional<glm::ivec2> size) {
    RegisterGameTypes();
    Engine engine({.saveDir = saveDir.empty() ? Device::UserDataFolder() / "torvane" : saveDir});
    Window window(engine, Title, size);
    InstallLocalKits(engine, {.rumble = Device::Rumble, .openLink = Device::OpenLink});
    SceneLoader::Load(0);
    window.Run();
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path saveDir;
    std::optional<glm::ivec2> size;

    CLI::App app("Torvane: fuse heroes in the lab and lead them into battle. The mouse is your finger.", "torvane");
    app.add_option("--save-dir", saveDir, "Where progress is kept; by default 'torvane' in your data folder")
        ->option_text("DIR");
    AddSizeOption(app, size);
    app.set_version_flag("--version", fmt::format("{} {}", Title, Application::Version()));
    CLI11_PARSE(app, argc, argv);

    try {
        Play(saveDir, size);
    } catch (const std::exception& error) {
        fmt::print(stderr, "torvane: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
