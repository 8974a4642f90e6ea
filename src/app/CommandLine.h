#pragma once

// The conventions that the game's and the tools' command lines share: a usage error exits with status 2 and names
// what was wrong; help and the version go to standard output and exit 0; numbers are held to the range that makes
// sense for them. A new number option comes from `AddNumber` (or takes `AtLeast`), a path is `->type_name("PATH")` or
// "DIR", a folder to write in is checked by `WritableFolder` before anything runs, and a new program parses through
// `ParseCommandLine`.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace CommandLine {

/// The exit status of a command line that cannot be followed.
constexpr int UsageError = 2;

/// Holds a whole number to `lowest` or more, so that a negative seed or a count of nothing is refused rather than
/// wrapped round or run as nothing. Say the range in the option's description.
inline CLI::Validator AtLeast(std::int64_t lowest) {
    return CLI::Validator(
        [lowest](std::string& text) -> std::string {
            std::int64_t number = 0;
            if (!CLI::detail::lexical_cast(text, number))
                return fmt::format("expected a whole number, not '{}'", text);
            if (number < lowest)
                return fmt::format("must be {} or more, not {}", lowest, text);
            return "";
        },
        "");
}

/// Adds an option of a whole number of `lowest` or more, whose help says so.
template <class Number>
CLI::Option* AddNumber(CLI::App& command, const std::string& name, Number& number, const std::string& description,
                       std::int64_t lowest) {
    return command.add_option(name, number, fmt::format("{}; {} or more", description, lowest))
        ->check(AtLeast(lowest))
        ->type_name("N");
}

/// A file that must exist, without the validator's word in the help.
inline CLI::Validator ExistingFile() {
    return CLI::ExistingFile.description("");
}

/// A folder that the program writes into: made when it is missing, and refused with the system's reason when it
/// cannot be made or written, so that a long run is not stopped at its first file.
inline CLI::Validator WritableFolder() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::error_code error;
            std::filesystem::create_directories(text, error);
            if (error)
                return fmt::format("cannot make the folder '{}': {}", text, error.message());
            if (!std::filesystem::is_directory(text, error))
                return fmt::format("'{}' is not a folder", text);
            if (::access(text.c_str(), W_OK | X_OK) != 0)
                return fmt::format("cannot write in the folder '{}': {}", text, std::strerror(errno));
            return "";
        },
        "");
}

/// The names of the subcommands, as the help lists them.
inline std::string SubcommandNames(const CLI::App& app) {
    std::string names;
    for (const CLI::App* command : app.get_subcommands({}))
        names += (names.empty() ? "" : ", ") + command->get_name();
    return names;
}

/// A first word that should have been a subcommand and is not one; nothing when there is none to name.
inline std::optional<std::string> WrongSubcommand(CLI::App& app, int argc, char** argv) {
    if (app.get_subcommands({}).empty())
        return std::nullopt;
    if (argc < 2)
        return app.get_require_subcommand_min() > 0
                   ? std::optional(fmt::format("a subcommand is needed: {}", SubcommandNames(app)))
                   : std::nullopt;
    const std::string first = argv[1];
    if (first.starts_with('-') ||
        !app.get_subcommands([&first](const CLI::App* command) { return command->check_name(first); }).empty())
        return std::nullopt;
    return fmt::format("'{}' is not a subcommand; the subcommands are {}", first, SubcommandNames(app));
}

/// Parses the command line. Gives the exit status when the program should end at once: 0 after the help or the
/// version, `UsageError` after telling what was wrong on standard error.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    const auto refuse = [&app](const std::string& problem) {
        fmt::print(stderr, "{}: {}\nRun '{} --help' for more.\n", app.get_name(), problem, app.get_name());
        return UsageError;
    };
    if (const std::optional<std::string> wrong = WrongSubcommand(app, argc, argv))
        return refuse(*wrong);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        return refuse(error.what());
    }
    return std::nullopt;
}

} // namespace CommandLine
