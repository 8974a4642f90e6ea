#pragma once

#include "playtest/Session.h"

#include <string>

/// Plays a file of steps, one a line, through pointer input.
namespace Script {

/// The steps and what they do.
std::string Help();

/// Throws at the first step that fails, naming its line. Screenshots with a relative path go into `shotsDir`.
void Run(const std::filesystem::path& file, Session& session, const std::filesystem::path& shotsDir);

} // namespace Script
