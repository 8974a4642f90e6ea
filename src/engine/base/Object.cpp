/*
 * Gives each object a slot, and a handle made of the slot's number and generation. Retiring an
 * object empties the slot and raises its generation before the slot is reused, so a handle {5, 0}
 * does not resolve to the next object in slot 5, which has {5, 1}.
 */
#include "engine/base/Object.h"

#include "engine/base/PerRun.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"

#include <stdexcept>

namespace engine {
namespace {

struct SlotTable {
    std::vector<detail::Slot> slots{1};
    std::vector<std::uint32_t> unused;
};

/// Never destroyed, so that objects with static lifetime may come and go in any order.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

detail::Slot emptySlot;

struct ProcessObject final : Object {};

} // namespace

// Lets a default handle resolve to none even before the first object has made the table.
detail::Slot* detail::slots = &emptySlot;

void detail::ThrowMissingReference(const std::type_info& type) {
    throw std::runtime_error("A missing or destroyed " + NameOf(type) + " was used");
}

Object::Object() {
    SlotTable& table = Table();
    if (table.unused.empty()) {
        table.unused.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growing may have moved the slots, and Resolve reads them through this pointer.
        detail::slots = table.slots.data();
    }
    const std::uint32_t slot = table.unused.back();
    table.unused.pop_back();
    table.slots[slot].object = this;
    handle = {slot, table.slots[slot].generation};
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor retires again what was retired earlier. Without this check the slot would be
    // listed as unused twice and given to two objects.
    if (IsDestroyed())
        return;
    Table().slots[handle.slot] = {nullptr, handle.generation + 1};
    Table().unused.push_back(handle.slot);
}

Object& Process() {
    return PerRun<ProcessObject>();
}

} // namespace engine
