#pragma once

namespace engine {

class Engine;

/// Registers animators and their assets, and adds their playing to the frame.
void InstallAnimation(Engine& engine);

} // namespace engine
