#pragma once

#include <cmath>

/// How much goes on in a crowded battle. The game and the bare libraries are measured under the same load.
struct Load {
    /// At scale 1 the ground is about as large as all the platforms of a stage together.
    explicit Load(int scale)
        : enemies(30 * scale), shots(300 * scale), heroShots(30 * scale), coins(100 * scale),
          side(30 * std::sqrt(static_cast<float>(scale))) {}

    int enemies;
    int shots;
    int heroShots; ///< Those of the shots that are not hostile.
    int coins;
    float side; ///< Of the square, walled ground. The hero stands in its middle.
};
