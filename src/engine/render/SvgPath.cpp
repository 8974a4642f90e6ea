/*
 * Parses path data into a flat list of complete commands and writes that list back as text.
 * Reading and writing both take their number counts from ArgumentsOf, so the two stay in step.
 */
#include "engine/render/SvgPath.h"

#include "engine/render/SvgValues.h"

#include <fmt/format.h>

#include <cctype>

namespace engine {

int SvgPath::ArgumentsOf(char letter) {
    switch (std::tolower(letter)) {
    case 'm':
    case 'l':
    case 't': return 2;
    case 'h':
    case 'v': return 1;
    case 'c': return 6;
    case 's':
    case 'q': return 4;
    case 'a': return 7;
    default: return 0;
    }
}

SvgPath::SvgPath(std::string_view data) {
    SvgNumbers numbers(data);
    for (char letter = numbers.Letter(); letter != '\0' || !numbers.AtEnd(); letter = numbers.Letter()) {
        const int count = ArgumentsOf(letter);
        // A close takes no numbers, so it is stored here and then falls into the branch below,
        // which drops a number written straight after it.
        if (std::tolower(letter) == 'z')
            commands.push_back({letter});
        if (count == 0) {
            if (numbers.AtNumber()) // Without a command, which the rasteriser skips too.
                numbers.Next();
            continue;
        }
        // For example, "m1 2 3 4 5" gives m 1 2, then l 3 4; the lone 5 fills half a line and is
        // dropped.
        for (char repeated = letter; numbers.AtNumber();) {
            Command command{repeated};
            int given = 0;
            for (; given < count && numbers.AtNumber(); ++given)
                command.numbers[given] = numbers.Next();
            if (given < count)
                break;
            commands.push_back(command);
            if (std::tolower(repeated) == 'm')
                repeated = repeated == 'm' ? 'l' : 'L';
        }
    }
}

std::string SvgPath::Written() const {
    std::string text;
    for (const Command& command : commands) {
        if (!text.empty())
            text += ' ';
        text += command.letter;
        // Only the numbers in use are written, as in "M0 0 L5 5"; fmt's shortest form reads back
        // as the same float.
        for (int i = 0; i < ArgumentsOf(command.letter); ++i)
            text += fmt::format("{}{}", i == 0 ? "" : " ", command.numbers[i]);
    }
    return text;
}

} // namespace engine
