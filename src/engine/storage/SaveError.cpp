/*
 * Joins a refusal's parts into one text, for what() and again without a file name the caller has
 * already given.
 */
#include "engine/storage/SaveError.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string Message(const std::filesystem::path& file, const std::string& doing, const std::string& reason) {
    std::string message = file.string();
    // Empty parts add no separator: no file, "" and "disk full" give just "disk full".
    for (const std::string* part : {&doing, &reason})
        if (!part->empty())
            message += (message.empty() ? "" : ": ") + *part;
    return message;
}

} // namespace

// The base is initialized before the members, so Message reads the strings before they are moved
// from.
SaveError::SaveError(Refusal refusal, std::filesystem::path file, std::string doing, std::string reason)
    : std::runtime_error(Message(file, doing, reason)), refusal(refusal), file(std::move(file)),
      doing(std::move(doing)), reason(std::move(reason)) {}

std::string SaveError::Beside(const std::filesystem::path& named) const {
    return Message(file == named ? std::filesystem::path() : file, doing, reason);
}

} // namespace engine
