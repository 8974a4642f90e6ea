#pragma once

#include "debug/members/FieldKind.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
class TextEntry;
} // namespace engine
class BooleanUI;
class Vector2UI;
class Vector3UI;

/// A row of the actions tab that edits one field, with the editor that suits its kind.
class ActionsVariable final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ActionsVariable>& type);

    void Initialize(const engine::FieldInfo& field, engine::Component& component, bool isDark);
    /// Throws, leaving the field alone, when the text is not a number of its kind.
    void OnTextChanged() const;
    void OnBooleanChanged(const BooleanUI& toggle) const;
    void OnVector3Changed(const Vector3UI& editor) const;
    void OnVector2Changed(const Vector2UI& editor) const;

private:
    template <class Value>
    void Write(const Value& value) const;

    const engine::FieldInfo* fieldInfo = nullptr;
    engine::Ref<engine::Component> parentObj;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::TextEntry> inputField;
    engine::Ref<BooleanUI> booleanUI;
    engine::Ref<Vector3UI> vector3UI;
    engine::Ref<Vector2UI> vector2UI;
    engine::Color darkColor;
    FieldKind type = FieldKind::Other;
};
