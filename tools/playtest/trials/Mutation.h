#pragma once

#include "engine/math/Random.h"

#include <string>

/// A text with one slip in it, of the kinds that editing and copying make.
struct Mutation {
    std::string text;
    std::string kind;         ///< What sort of slip: "number", "key slip", "file removed" and so on.
    std::string story;        ///< Where and what: "12: '0.5' became '-1'".
    bool isNumber = false;    ///< A number became another.
    bool removesFile = false; ///< The whole file is gone, as when an author forgets to add one.

    /// Cuts the text short, drops or doubles a line, changes a character, puts a wild number or another of the
    /// text's words in the place of one, misspells a key, empties a value, copies one value of a key over another of
    /// the same key, or takes the file away.
    static Mutation Of(const std::string& original, engine::Generator& whim);
};
