#pragma once

#include <optional>
#include <string>
#include <vector>

/// Names that an author meant and wrote with a slip of the keyboard, so that a refusal can say which was meant.
namespace engine::NameSlips {

/// Whether one name is the other with a slip: at most one letter left out, added, changed, or two neighbours swapped,
/// or only another case.
bool IsSlipOf(const std::string& written, const std::string& meant);

/// Of `known`, the name nearest to `written` (the fewest letters left out, added, changed or swapped), if it is near
/// enough to have been meant; the first in order among equals.
std::optional<std::string> Nearest(const std::string& written, const std::vector<std::string>& known);

/// "; is it 'name'?" for the nearest of `known`, or nothing.
std::string Suggestion(const std::string& written, const std::vector<std::string>& known);

} // namespace engine::NameSlips
