#pragma once

#include "engine/reflect/TypeInfo.h"

/// The kinds of field that the debug panel can show.
enum class FieldKind { Other = -1, Int = 0, Float = 1, Text = 2, Bool = 3, Vector3 = 4, Vector2 = 5 };

FieldKind KindOfField(const engine::FieldInfo& field);
/// The value of a number, text or flag; empty for any other kind.
std::string FieldText(const engine::FieldInfo& field, engine::Object& owner);
