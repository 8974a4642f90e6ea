#pragma once

#include "debug/members/FieldKind.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Ostrel {

/// A row of the watch tab. It keeps its last text once the field's component is gone.
class DebuggingVariable final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DebuggingVariable>& type);

    void Initialize(const engine::FieldInfo& field, engine::Component& component);

private:
    void OnFrame() override;
    /// Reads the field. True when it differs from the value remembered before.
    bool Remember();
    template <class Value>
    bool RememberIn(Value& last) const;
    void Show() const;

    const engine::FieldInfo* fieldInfo = nullptr;
    engine::Ref<engine::Component> parentObj;
    engine::Ref<engine::Text> text;
    FieldKind type = FieldKind::Other;

    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    bool boolValue = false;
};

} // namespace Ostrel
