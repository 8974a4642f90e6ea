#pragma once

#include <string>
#include <vector>

/// Reading what a tester types.
namespace Ostrel {

/// Empty pieces stay, so there is always at least one.
std::vector<std::string> Split(const std::string& text, char separator);
std::string Lowered(std::string text);
std::string Uppered(std::string text);

/// Each takes the whole text, with an optional sign, and throws when it is no such number.
int ParseInt(const std::string& text);
float ParseFloat(const std::string& text);

} // namespace Ostrel
