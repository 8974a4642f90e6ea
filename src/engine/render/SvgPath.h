#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A path's data as the rasteriser's count reads it: each command with all of its numbers. The rasteriser is given
/// the path written out again from this, since it reads a command that lacks numbers with those left over from the
/// one before, and would draw what was never counted.
struct SvgPath {
    struct Command {
        char letter = '\0'; ///< As written; a lower-case letter is relative to the point before.
        std::array<float, 7> numbers{};
    };

    /// How many numbers a command takes each time; 0 for a close, and for a letter that is not a command.
    static int ArgumentsOf(char letter);

    /// Numbers that repeat a command are commands of their own, and those after a move's first are lines. A command
    /// whose numbers stop short, a number without a command and a letter that is not one are passed over.
    explicit SvgPath(std::string_view data);
    std::string Written() const;

    std::vector<Command> commands;
};

} // namespace engine
