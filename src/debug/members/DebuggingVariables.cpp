/*
 * Turns the reflected fields of the components in the scene into a list on screen. LoadData can
 * run repeatedly: it drops the previous rows, walks the field tables, fills a copy of the row
 * template for each match and lays out the list once at the end.
 */
#include "debug/members/DebuggingVariables.h"

#include "debug/members/DebuggingVariable.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"

namespace Ostrel {

using namespace engine;

void DebuggingVariables::Describe(TypeBuilder<DebuggingVariables>& type) {
    type.Required("spawnPivot", &DebuggingVariables::spawnPivot)
        .Required("debuggingVariableObj", &DebuggingVariables::debuggingVariableObj);
}

void DebuggingVariables::LoadData() {
    // The exchange leaves the member empty before any row goes, and the rows go before FindAll, so
    // the search does not meet components of the old list.
    for (const Ref<SceneObject>& row : std::exchange(instancedObjs, {}))
        DestroyImmediate(*row);
    for (Component* component : FindAll<Component>()) {
        for (const FieldInfo& field : component->GetType().fields) {
            if (field.marker != Marker::DebugField)
                continue;
            DebuggingVariable& row = Instantiate(*debuggingVariableObj, &*spawnPivot);
            row.Initialize(field, *component);
            instancedObjs.emplace_back(row.GetObject());
        }
    }
    RebuildLayout(GetObject());
}

} // namespace Ostrel
