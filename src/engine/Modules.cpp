#include "engine/Modules.h"

#include "engine/Engine.h"

namespace engine {

void InstallModules([[maybe_unused]] Engine& engine) {
    // Within a phase, work runs in the order of these lines.
}

} // namespace engine
