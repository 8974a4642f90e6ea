#pragma once

namespace engine {

class Engine;

void InstallEffects(Engine& engine);

} // namespace engine
