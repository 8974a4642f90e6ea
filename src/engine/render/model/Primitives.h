#pragma once

#include "engine/render/model/Geometry.h"
#include "engine/render/model/ModelPart.h"

namespace engine {

/// The shape's triangles, around its own origin. Along a tube, v runs from 0 to 1.
Geometry BuildShape(const Shape& shape);

} // namespace engine
