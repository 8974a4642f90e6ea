/*
 * Owns a one-pixel offscreen GlWindow for its context.
 */
#include "engine/platform/OffscreenContext.h"

#include "engine/platform/GlWindow.h"

namespace engine {

OffscreenContext::OffscreenContext()
    : window(std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, "", glm::ivec2(1))) {}

// Defined here, where GlWindow is a complete type for unique_ptr to delete.
OffscreenContext::~OffscreenContext() = default;

} // namespace engine
