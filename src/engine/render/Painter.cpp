/*
 * Keeps one list of painter factories for each run, in the order they were registered.
 */
#include "engine/render/Painter.h"

#include "engine/base/PerRun.h"

namespace engine {

void Painter::Register(Factory factory) {
    PerRun<std::vector<Factory>>().push_back(std::move(factory));
}

const std::vector<Painter::Factory>& Painter::Registered() {
    return PerRun<std::vector<Factory>>();
}

} // namespace engine
