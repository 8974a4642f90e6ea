/*
 * Shows a field's name and value, and rewrites the text only in frames where the value has
 * changed.
 */
#include "debug/members/DebuggingVariable.h"

#include "engine/ui/Text.h"

namespace Ostrel {

using namespace engine;

void DebuggingVariable::Describe(TypeBuilder<DebuggingVariable>& type) {
    type.Required("text", &DebuggingVariable::text);
}

void DebuggingVariable::Initialize(const FieldInfo& field, Component& component) {
    fieldInfo = &field;
    parentObj = component;
    type = KindOfField(field);
    // Storing the starting value here keeps the first frame from reporting a change against the
    // default.
    Remember();
    Show();
}

void DebuggingVariable::OnFrame() {
    if (parentObj && Remember())
        Show();
}

template <class Value>
bool DebuggingVariable::RememberIn(Value& last) const {
    const Value& now = *fieldInfo->As<Value>(*parentObj);
    // With 3 remembered and 5 in the field, exchange stores 5 and returns 3, so the result is
    // true.
    return std::exchange(last, now) != now;
}

bool DebuggingVariable::Remember() {
    switch (type) {
    case FieldKind::Int: return RememberIn(intValue);
    case FieldKind::Float: return RememberIn(floatValue);
    case FieldKind::Text: return RememberIn(stringValue);
    case FieldKind::Bool: return RememberIn(boolValue);
    // Other kinds never report a change, so their first text stays.
    default: return false;
    }
}

void DebuggingVariable::Show() const {
    text->SetText(fieldInfo->name + ": " + FieldText(*fieldInfo, *parentObj));
}

} // namespace Ostrel
