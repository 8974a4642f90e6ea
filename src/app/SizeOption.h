/*
 * Adds the window size option to a command line and turns a size that cannot be read into a usage
 * error.
 */
#pragma once

#include "engine/platform/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

/// Gives a command line "--size WxH", which is written to `size`.
inline void AddSizeOption(CLI::App& command, std::optional<glm::ivec2>& size) {
    // Holds `size` by reference, so the variable must outlive the parse. It stays empty when the
    // option is absent.
    const auto read = [&size](const std::string& text) {
        size = engine::ParseWindowSize(text);
        if (!size)
            throw CLI::ValidationError("--size", fmt::format("expected a size such as 540x960, each side from {} to {}",
                                                             engine::SmallestWindowSide, engine::LargestWindowSide));
    };
    command.add_option_function<std::string>("--size", read, "In pixels; by default 540x960")->option_text("WxH");
}
