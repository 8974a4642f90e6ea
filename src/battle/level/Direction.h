#pragma once

#include "engine/reflect/Enum.h"

/// North is the world's +z, east its +x.
enum class Direction { North = 0, East = 1, South = 2, West = 3 };
ENGINE_ENUM(Direction, North, East, South, West)
