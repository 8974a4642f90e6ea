#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// A row of the actions tab that calls one operation.
class ActionsFunction final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ActionsFunction>& type);

    void Initialize(const engine::OperationInfo& method, engine::Component& component, bool isDark);
    /// Throws for an operation that needs arguments.
    void ExecuteCommand() const;

private:
    const engine::OperationInfo* methodInfo = nullptr;
    engine::Ref<engine::Component> parentObj;
    engine::Ref<engine::Text> text;
    engine::Color darkColor;
};
