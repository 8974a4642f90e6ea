// Drives the real game without a display, faster than real time, through pointer input only.

#include "engine/base/Failures.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

void AddSessionOptions(CLI::App& command, Session::Options& options, std::filesystem::path& shotsDir) {
    command.add_option("--save-dir", options.saveDir, "Where the save is kept; by default nothing is kept");
    command.add_option("--seed", options.seed, "Fixes all chance")->capture_default_str();
    command.add_option("--shots", shotsDir, "Where screenshots go");
    command
        .add_option_function<std::array<int, 2>>(
            "--size",
            [&options](const std::array<int, 2>& size) {
                options.size = {size[0], size[1]};
            },
            "The screen in pixels; by default 540x960")
        ->delimiter('x')
        ->check(CLI::Range(64, 4096))
        ->option_text("WxH");
}

} // namespace

int main(int argc, char** argv) {
    Session::Options options;
    std::filesystem::path scriptFile, shotsDir;

    CLI::App app("Plays Torvane without a display. The last line of its output is JSON.", "playtest");
    app.require_subcommand(1);
    app.footer(Script::Help());
    CLI::App& script = *app.add_subcommand("script", "Plays the steps in a file");
    script.add_option("FILE", scriptFile)->required();
    script.add_option("--stage", options.stage, "Runs the objects in this YAML file in place of the game's scenes");
    AddSessionOptions(script, options, shotsDir);
    CLI11_PARSE(app, argc, argv);

    nlohmann::ordered_json report{{"ok", true}, {"errors", 0}, {"frames", 0}};
    std::unique_ptr<Session> session;
    int errors = 0;
    try {
        session = std::make_unique<Session>(options);
        Script::Run(scriptFile, *session, shotsDir);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        ++errors;
    }
    if (session) {
        report["frames"] = session->FrameCount();
        session->GetEngine().Quit();
        session.reset();
    }
    errors += engine::Failures::Count();
    report["ok"] = errors == 0;
    report["errors"] = errors;
    fmt::print("{}\n", report.dump());
    return errors == 0 ? 0 : 1;
}
