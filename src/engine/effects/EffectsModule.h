#pragma once

namespace engine {

class Engine;

/// Registers particles, trails and lines, which move in their own late calls.
void InstallEffects(Engine& engine);

} // namespace engine
