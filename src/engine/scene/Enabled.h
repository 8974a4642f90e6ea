#pragma once

#include "engine/base/PerRun.h"

#include <vector>

namespace engine {

/// The enabled components of one class, in the order they were enabled. They enter and leave it themselves.
template <class T>
class Enabled {
public:
    static void Add(T& member) {
        std::vector<T*>& members = PerRun<Enabled>().members;
        // Four times the room when it is full, so that a crowd which wavers about its size seldom finds it full.
        if (members.size() == members.capacity())
            members.reserve(4 * members.size() + MinRoom);
        members.push_back(&member);
    }
    static void Remove(T& member) { std::erase(PerRun<Enabled>().members, &member); }
    /// Nothing may be enabled or disabled during a loop over it.
    static const std::vector<T*>& All() { return PerRun<Enabled>().members; }

private:
    static constexpr std::size_t MinRoom = 16;

    std::vector<T*> members;
};

} // namespace engine
