#pragma once

namespace engine {

class Engine;

/// Sources need no work in the frame: an AudioOutput, where there is one, follows them from outside.
void InstallAudio(Engine& engine);

} // namespace engine
