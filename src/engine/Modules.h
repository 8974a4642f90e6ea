#pragma once

namespace engine {

class Engine;

/// Registers the types of the engine's modules and adds their work to the frame.
void InstallModules(Engine& engine);

} // namespace engine
