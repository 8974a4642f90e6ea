#pragma once

#include "playtest/Session.h"

#include <string>

/// Plays a file of steps, one a line, through pointer input.
namespace Script {

/// The steps and what they do.
std::string Help();

/// Where screenshots with a relative path go when no folder is named: playtest-shots in the temporary folder
/// ($TMPDIR, or else /tmp), never the folder that the script is played from.
std::filesystem::path DefaultShotsFolder();

/// Throws at the first step that fails, naming its line. Screenshots with a relative path go into `shotsDir`, or
/// when it is empty into `DefaultShotsFolder()`; only a folder that is named gets the bot's screenshots of `win`.
void Run(const std::filesystem::path& file, Session& session, const std::filesystem::path& shotsDir);

} // namespace Script
