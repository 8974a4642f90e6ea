#pragma once

#include "engine/scene/Component.h"

class ActionsFunction;
class ActionsVariable;

namespace Ostrel {

/// The actions tab: while it is shown, a button for each operation of a live component that is marked ConsoleFunction
/// and an editor for each field marked ConsoleField.
class Actions final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Actions>& type);

    void LoadData();

private:
    void OnEnable() override { LoadData(); }
    void OnDisable() override { RemoveRows(); }
    void RemoveRows();

    engine::Ref<ActionsVariable> fieldPrefab;
    engine::Ref<ActionsFunction> functionPrefab;
    engine::Ref<engine::Transform> generalPivot; ///< Its first child is a heading.
    std::vector<engine::Ref<engine::SceneObject>> instantedPanels;
};

} // namespace Ostrel
