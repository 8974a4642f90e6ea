#pragma once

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
    void Show(std::string value);

    const engine::FieldInfo* fieldInfo = nullptr;
    engine::Ref<engine::Component> parentObj;
    engine::Ref<engine::Text> text;
    std::string shownValue;
};

} // namespace Ostrel
