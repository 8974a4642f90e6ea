/*
 * Edits one field of a live component through an editor chosen by the field's kind. Initialize
 * picks the editor and fills it with the current value. Each change handler then reads its editor
 * and passes the value to Write, which stores it in the component and notifies the owner.
 */
#include "debug/members/ActionsVariable.h"

#include "debug/DebugText.h"
#include "debug/members/BooleanUI.h"
#include "debug/members/Vector2UI.h"
#include "debug/members/Vector3UI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"

using namespace engine;

void ActionsVariable::Describe(TypeBuilder<ActionsVariable>& type) {
    type.Required("text", &ActionsVariable::text)
        .Required("inputField", &ActionsVariable::inputField)
        .Required("booleanUI", &ActionsVariable::booleanUI)
        .Required("vector3UI", &ActionsVariable::vector3UI)
        .Required("vector2UI", &ActionsVariable::vector2UI)
        .Field("darkColor", &ActionsVariable::darkColor)
        .Operation("OnTextChanged", &ActionsVariable::OnTextChanged)
        .Operation("OnBooleanChanged", &ActionsVariable::OnBooleanChanged)
        .Operation("OnVector3Changed", &ActionsVariable::OnVector3Changed)
        .Operation("OnVector2Changed", &ActionsVariable::OnVector2Changed);
}

void ActionsVariable::Initialize(const FieldInfo& field, Component& component, bool isDark) {
    // Only the address is kept, so the description must outlive the row.
    fieldInfo = &field;
    parentObj = component;
    text->SetText(field.name);
    if (isDark)
        Require<Image>().SetColor(darkColor);

    type = KindOfField(field);
    // The four conditions exclude one another, so at most one editor is active. A field of kind
    // Other matches none, and its row shows just the name.
    inputField->GetObject().SetActive(type == FieldKind::Int || type == FieldKind::Float || type == FieldKind::Text);
    booleanUI->GetObject().SetActive(type == FieldKind::Bool);
    vector3UI->GetObject().SetActive(type == FieldKind::Vector3);
    vector2UI->GetObject().SetActive(type == FieldKind::Vector2);

    // As gives a null pointer when the field isn't of the type asked for, so the first match
    // decides which editor is filled.
    if (const bool* flag = field.As<bool>(component)) {
        booleanUI->Init(*flag);
    } else if (const Vec3* triple = field.As<Vec3>(component)) {
        vector3UI->Init(triple->x, triple->y, triple->z);
    } else if (const Vec2* pair = field.As<Vec2>(component)) {
        vector2UI->Init(pair->x, pair->y);
    } else {
        // Fields of kind Other come here too, but their entry was switched off above.
        inputField->SetTextSilently(FieldText(field, component));
        inputField->SetKind(type == FieldKind::Int     ? EntryKind::Integer
                            : type == FieldKind::Float ? EntryKind::Decimal
                                                       : EntryKind::Standard);
    }
}

template <class Value>
void ActionsVariable::Write(const Value& value) const {
    Component& owner = *parentObj;
    // Value has to be the field's exact type. On a mismatch nothing is written and the owner isn't
    // notified.
    if (Value* field = fieldInfo->As<Value>(owner)) {
        *field = value;
        // This comes after the assignment, so the component sees the new value when it reacts.
        owner.OnFieldsChanged();
    }
}

void ActionsVariable::OnTextChanged() const {
    const std::string& typed = inputField->GetText();
    // The kind selects the type that Write is instantiated with: text as a string, "2.5" as a
    // float, "2" as an int. Parsing finishes before Write is entered, so a failed parse can't
    // leave a half-made change.
    if (type == FieldKind::Text)
        Write(typed);
    else if (type == FieldKind::Float)
        Write(Ostrel::ParseFloat(typed));
    else if (type == FieldKind::Int)
        Write(Ostrel::ParseInt(typed));
}

void ActionsVariable::OnBooleanChanged(const BooleanUI& toggle) const {
    Write(toggle.State());
}

void ActionsVariable::OnVector3Changed(const Vector3UI& editor) const {
    Write(editor.Value());
}

void ActionsVariable::OnVector2Changed(const Vector2UI& editor) const {
    Write(editor.Value());
}
