#pragma once

namespace engine {

class Engine;

/// Registers the widgets, and adds pointer events and layout to the frame.
void InstallUi(Engine& engine);

} // namespace engine
