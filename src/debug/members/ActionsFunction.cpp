/*
 * Shows an operation's name and calls that operation on its component when pressed.
 */
#include "debug/members/ActionsFunction.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void ActionsFunction::Describe(TypeBuilder<ActionsFunction>& type) {
    type.Required("text", &ActionsFunction::text)
        .Field("darkColor", &ActionsFunction::darkColor)
        .Operation("ExecuteCommand", &ActionsFunction::ExecuteCommand);
}

void ActionsFunction::Initialize(const OperationInfo& method, Component& component, bool isDark) {
    // Only the address is kept, so the description must outlive the row.
    methodInfo = &method;
    parentObj = component;
    text->SetText(method.name);
    if (isDark)
        Require<Image>().SetColor(darkColor);
}

void ActionsFunction::ExecuteCommand() const {
    Component& target = *parentObj;
    // The row has no way to enter arguments, so the call below passes an empty list and operations
    // with parameters are refused first.
    if (!methodInfo->parameters.empty())
        throw std::invalid_argument(methodInfo->name + " needs arguments");
    methodInfo->invoke(target, {});
}
