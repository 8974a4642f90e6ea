#pragma once

class LevelConfig;

/// The level configuration of this run: the remote experiment's, or else the main one.
LevelConfig& ChosenLevelConfig();
