#pragma once

#include <string>

namespace engine {

/// A named value through which code steers an animator.
struct AnimatorParameter {
    enum class Kind { Bool, Int, Float, Trigger };

    std::string name;
    Kind kind = Kind::Bool;
    float initial = 0;
};

} // namespace engine
