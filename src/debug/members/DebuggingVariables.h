#pragma once

#include "engine/scene/Component.h"

namespace Ostrel {

class DebuggingVariable;

/// The watch tab: a row for each field of a live component that is marked DebugField.
class DebuggingVariables final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DebuggingVariables>& type);

    void LoadData();

private:
    engine::Ref<engine::Transform> spawnPivot;
    engine::Ref<DebuggingVariable> debuggingVariableObj;
    std::vector<engine::Ref<engine::SceneObject>> instancedObjs;
};

} // namespace Ostrel
