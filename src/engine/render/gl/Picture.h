#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

class Gpu;
class Sprite;

/// Draws the sprite's model or template over nothing. May be called in the middle of a frame.
Bitmap TakePicture(Gpu& gpu, const Sprite& sprite, glm::ivec2 size);

} // namespace engine
