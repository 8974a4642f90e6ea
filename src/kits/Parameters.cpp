#include "kits/Parameters.h"

#include <fmt/format.h>

std::string kits::Parameter::Text() const {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}
