#include "debug/members/DebuggingVariable.h"

#include "debug/members/FieldKind.h"
#include "engine/ui/Text.h"

namespace Ostrel {

using namespace engine;

void DebuggingVariable::Describe(TypeBuilder<DebuggingVariable>& type) {
    type.Required("text", &DebuggingVariable::text);
}

void DebuggingVariable::Initialize(const FieldInfo& field, Component& component) {
    fieldInfo = &field;
    parentObj = component;
    Show(FieldText(field, component));
}

void DebuggingVariable::OnFrame() {
    if (!parentObj)
        return;
    if (std::string value = FieldText(*fieldInfo, *parentObj); value != shownValue)
        Show(std::move(value));
}

void DebuggingVariable::Show(std::string value) {
    shownValue = std::move(value);
    text->SetText(fieldInfo->name + ": " + shownValue);
}

} // namespace Ostrel
