#include "core/config/ConfigLibrary.h"

#include "core/StartOrder.h"

#include <algorithm>

using namespace engine;

void ConfigLibrary::Describe(TypeBuilder<ConfigLibrary>& type) {
    type.Order(StartOrder::Registry)
        .ClassField("Instance", Instance)
        .Field("mainConfigs", &ConfigLibrary::mainConfigs)
        .Field("testConfigs", &ConfigLibrary::testConfigs);
}

Asset* ConfigLibrary::FirstOfType(const Configs& configs, const std::type_info& type) {
    for (const Ref<Asset>& config : configs)
        if (const Asset& asset = *config; typeid(asset) == type)
            return config.Get();
    return nullptr;
}

void ConfigLibrary::OnValidate() {
    for (const Configs* configs : {&mainConfigs, &testConfigs})
        if (std::ranges::count(*configs, Ref<Asset>()) > 0)
            throw std::invalid_argument("a list of configurations has an empty entry");
}

void ConfigLibrary::OnCreate() {
    Instance = this;
}
