#pragma once

#include <string>

/// The run's remotely configured flags.
struct PlayerConfig {
    bool instructionsObPanel = false;
    std::string ab_experiment_group = "default";
    bool levelCrates = false; ///< Frozen at its value of the first start.
    bool stopToShoot = false; ///< The hero engages only while standing still.
    bool altLevels = false;   ///< Stages come from the registry's test list.
};
