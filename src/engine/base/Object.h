#pragma once

#include "engine/base/Pooled.h"
#include "engine/base/Prefetch.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;
struct TypeInfo;
template <class T>
class TypeBuilder;

/// Names an object for as long as it lives, and nothing afterwards.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    Object* Resolve() const;
    /// Asks ahead for what Resolve reads.
    void PrefetchSlot() const;
};

/// Whatever a Ref can point to: scene objects, components and assets. Main thread only.
class Object : public Pooled {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return handle; }
    /// True from the moment references to it read as none. Its memory lasts until the frame ends.
    bool IsDestroyed() const { return handle.Resolve() == nullptr; }
    /// How error messages name it.
    virtual std::string Path() const { return "(process)"; }
    /// Told after a described field was written from outside, as an animation or the debug overlay does.
    virtual void OnFieldsChanged() {}

protected:
    /// Makes every reference to this object read as none.
    void Retire();

private:
    Handle handle;
};

/// Owns the subscriptions and timers that belong to no component and last as long as the engine runs.
Object& Process();

namespace detail {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};
/// Slot 0 stays empty, so that a default handle resolves to none.
extern Slot* slots;
} // namespace detail

inline Object* Handle::Resolve() const {
    const detail::Slot& entry = detail::slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

inline void Handle::PrefetchSlot() const {
    Prefetch(&detail::slots[slot]);
}

} // namespace engine
