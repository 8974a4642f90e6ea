#pragma once

#include "engine/math/Random.h"

#include <string>

/// A text with one slip in it, of the kinds that editing and copying make.
struct Mutation {
    std::string text;
    std::string story;     ///< Where and what: "12: '0.5' became '-1'".
    bool isNumber = false; ///< A number became another.

    /// Cuts the text short, drops or doubles a line, changes a character, or puts a wild number or another of the
    /// text's words in the place of one.
    static Mutation Of(const std::string& original, engine::Generator& whim);
};
