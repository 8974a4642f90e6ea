#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Component;
class Transform;

/// The started components that one callback goes to, in the order of the calls: by their types' order numbers, ties
/// by scene order. Each order number keeps a list of its own, so that a few that start among thousands cost only what
/// the few cost.
class Turns {
public:
    struct Turn {
        int order;
        std::uint64_t serial;
        Ref<Component> component;
        // Only to prefetch: they may be gone.
        const Component* address;
        const Transform* transform;

        bool operator<(const Turn& other) const {
            return order != other.order ? order < other.order : serial < other.serial;
        }
    };

    /// `started` is in order.
    void Add(std::span<const Turn> started);
    /// Calls `callback` on each that is running, and forgets those that are gone or have stopped using it. No turn may
    /// be added meanwhile.
    void Run(void (Component::*callback)(), bool Component::*isUsed);

private:
    struct Group {
        int order;
        std::vector<Turn> turns; ///< By serial.
    };

    std::vector<Group> groups; ///< By order.
};

} // namespace engine
