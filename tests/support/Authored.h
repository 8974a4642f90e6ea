#pragma once

#include "engine/scene/Component.h"

/// What content wrote into a described field, for checks on values that the game has no getter for.
template <class Value>
const Value& Authored(engine::Component& component, std::string_view name) {
    const engine::FieldInfo* field = component.GetType().FindField(name);
    const Value* value = field ? field->As<Value>(component) : nullptr;
    if (!value)
        throw std::invalid_argument(component.Path() + " has no such field: " + std::string(name));
    return *value;
}
