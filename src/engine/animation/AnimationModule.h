#pragma once

namespace engine {

class Engine;

void InstallAnimation(Engine& engine);

} // namespace engine
