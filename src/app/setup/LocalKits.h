#pragma once

#include "kits/local/LocalKitOptions.h"

namespace engine {
class Engine;
}

/// Puts a local kit behind every outside service. Call it before the first frame. Their files go into the engine's
/// save folder, if it has one; none of them uses the network.
void InstallLocalKits(engine::Engine& engine, const kits::LocalKitOptions& options = {});
