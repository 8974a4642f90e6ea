#pragma once

namespace engine {

class Engine;

/// Registers colliders, bodies and constraints, and adds the physics steps to the frame.
void InstallPhysics(Engine& engine);

} // namespace engine
