#pragma once

#include "engine/base/PerRun.h"

#include <vector>

namespace engine {

/// The enabled components of one class, in the order they were enabled. They enter and leave it themselves.
template <class T>
class Enabled {
public:
    static void Add(T& member) { PerRun<Enabled>().members.push_back(&member); }
    static void Remove(T& member) { std::erase(PerRun<Enabled>().members, &member); }
    /// Nothing may be enabled or disabled during a loop over it.
    static const std::vector<T*>& All() { return PerRun<Enabled>().members; }

private:
    std::vector<T*> members;
};

} // namespace engine
