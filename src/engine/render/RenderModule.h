#pragma once

namespace engine {

class Engine;

/// Registers cameras, lights, renderers and their assets. Drawing is up to whoever owns a FrameRenderer.
void InstallRender(Engine& engine);

} // namespace engine
