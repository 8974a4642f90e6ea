/*
 * Builds the rows of the actions tab from the type descriptions of the live components, keeping
 * those members that carry a console marker. LoadData starts by removing the old rows, so it can
 * be called again without making duplicates.
 */
#include "debug/members/Actions.h"

#include "debug/members/ActionsFunction.h"
#include "debug/members/ActionsVariable.h"
#include "engine/scene/Scene.h"

namespace Ostrel {

using namespace engine;

void Actions::Describe(TypeBuilder<Actions>& type) {
    type.Required("fieldPrefab", &Actions::fieldPrefab)
        .Required("functionPrefab", &Actions::functionPrefab)
        .Required("generalPivot", &Actions::generalPivot);
}

void Actions::LoadData() {
    RemoveRows();
    // Counts the rows made so far: the first is light (0), the second dark (1), and so on.
    const auto nextIsDark = [this] { return instantedPanels.size() % 2 == 1; };
    for (Component* component : FindAll<Component>()) {
        for (const OperationInfo& operation : component->GetType().operations) {
            if (operation.marker != Marker::ConsoleFunction)
                continue;
            ActionsFunction& row = Instantiate(*functionPrefab, &*generalPivot);
            row.Initialize(operation, *component, nextIsDark());
            // Index 1 is just below the heading, so each operation lands above the earlier ones: A
            // then B reads B, A. Fields stay at the end.
            row.GetTransform().SetSiblingIndex(1);
            instantedPanels.emplace_back(row.GetObject());
        }
        for (const FieldInfo& field : component->GetType().fields) {
            if (field.marker != Marker::ConsoleField)
                continue;
            ActionsVariable& row = Instantiate(*fieldPrefab, &*generalPivot);
            row.Initialize(field, *component, nextIsDark());
            instantedPanels.emplace_back(row.GetObject());
        }
    }
}

void Actions::RemoveRows() {
    for (const Ref<SceneObject>& row : std::exchange(instantedPanels, {}))
        if (row)
            Destroy(*row);
}

} // namespace Ostrel
