#pragma once

#include "engine/reflect/Enum.h"

namespace engine {

/// How a value travels between two others. "In" starts slowly and "Out" ends slowly; Back overshoots once, Elastic
/// many times, and Step jumps on arrival.
enum class Ease { Linear, Smooth, In, Out, InBack, OutBack, OutBounce, OutElastic, Step };
ENGINE_ENUM(Ease, Linear, Smooth, In, Out, InBack, OutBack, OutBounce, OutElastic, Step)

/// The share of the way covered after the share `t` of the time, which is clamped to 0..1.
float Eased(Ease ease, float t);

} // namespace engine
