#pragma once

namespace engine {

class Engine;

/// Registers agents and floors, and adds the agents' walk to the frame.
void InstallNavigation(Engine& engine);

} // namespace engine
