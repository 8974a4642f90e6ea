/*
 * Classifies a reflected field by its C++ type, and lets that class decide how its value is read
 * and turned into text.
 */
#include "debug/members/FieldKind.h"

#include "engine/math/Math.h"
#include "kits/Parameters.h"

#include <fmt/format.h>

using namespace engine;

FieldKind KindOfField(const FieldInfo& field) {
    // Types must match exactly: a double or an enum field gives Other, even though it could
    // convert to an int or a float.
    const std::pair<const std::type_info&, FieldKind> kinds[] = {
        {typeid(int), FieldKind::Int},   {typeid(float), FieldKind::Float},  {typeid(std::string), FieldKind::Text},
        {typeid(bool), FieldKind::Bool}, {typeid(Vec3), FieldKind::Vector3}, {typeid(Vec2), FieldKind::Vector2}};
    for (const auto& [type, kind] : kinds)
        if (type == field.kind->type)
            return kind;
    return FieldKind::Other;
}

// The kind found here picks the type argument of As, so each case must name the type that
// KindOfField pairs with it.
std::string FieldText(const FieldInfo& field, Object& owner) {
    switch (KindOfField(field)) {
    case FieldKind::Int: return fmt::to_string(*field.As<int>(owner));
    case FieldKind::Float: return fmt::to_string(*field.As<float>(owner));
    case FieldKind::Text: return *field.As<std::string>(owner);
    case FieldKind::Bool: return kits::FlagText(*field.As<bool>(owner));
    default: return "";
    }
}
