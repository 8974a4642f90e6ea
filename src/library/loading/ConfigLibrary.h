#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

#include <typeindex>
#include <unordered_map>

namespace KestroLibrary {

/// A registry of configuration assets by their exact class. The first one stays for the whole run.
class ConfigLibrary final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ConfigLibrary>& type);

    /// Null when there is no such asset, or no registry.
    template <class T>
    static T* GetConfigByType() {
        return Instance ? Find<T>(Instance->mainConfigsDict) : nullptr;
    }
    template <class T>
    static T* GetTestConfigByType() {
        return Instance ? Find<T>(Instance->testConfigsDict) : nullptr;
    }

    static inline engine::Ref<ConfigLibrary> Instance;

private:
    using Configs = std::vector<engine::Ref<engine::Asset>>;
    using Index = std::unordered_map<std::type_index, engine::Ref<engine::Asset>>;

    template <class T>
    static T* Find(const Index& index) {
        const auto found = index.find(typeid(T));
        return found != index.end() ? static_cast<T*>(found->second.Get()) : nullptr;
    }
    /// Throws at the second asset of a class.
    static void AddAll(Index& index, const Configs& configs);

    void OnCreate() override;

    Configs mainConfigs;
    Configs testConfigs;
    Index mainConfigsDict;
    Index testConfigsDict;
};

} // namespace KestroLibrary
