#pragma once

#include "engine/reflect/Enum.h"

/// Also known as Buff::Alignment.
enum class BuffAlignment { Neutral = 0, Positive = 1, Negative = 2 };
ENGINE_ENUM(BuffAlignment, Neutral, Positive, Negative)
