/*
 * Makes the first registry the lasting Instance and indexes its two asset lists by class.
 */
#include "library/loading/ConfigLibrary.h"

#include "engine/scene/Scene.h"

using namespace engine;

namespace KestroLibrary {

void ConfigLibrary::Describe(TypeBuilder<ConfigLibrary>& type) {
    type.Field("mainConfigs", &ConfigLibrary::mainConfigs)
        .Field("testConfigs", &ConfigLibrary::testConfigs)
        .ClassField("Instance", Instance);
}

void ConfigLibrary::AddAll(Index& index, const Configs& configs) {
    for (const Ref<Asset>& config : configs) {
        // Through a reference to the object, typeid yields the asset's own class, which is the key
        // that Find looks up.
        const Asset& asset = *config;
        if (!index.emplace(typeid(asset), config).second)
            throw std::invalid_argument(asset.Path() + " is the second " + NameOf(typeid(asset)) + " in its list");
    }
}

void ConfigLibrary::OnCreate() {
    // A later registry destroys itself before it indexes anything, so the first one's assets stay
    // in use.
    if (Instance && Instance != this) {
        DestroyImmediate(*this);
        return;
    }
    Instance = this;
    KeepAcrossScenes(GetObject());
    AddAll(mainConfigsDict, mainConfigs);
    AddAll(testConfigsDict, testConfigs);
}

} // namespace KestroLibrary
