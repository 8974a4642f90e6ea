#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

/// The game scene's registry of configuration assets, asked by exact class.
class ConfigLibrary final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ConfigLibrary>& type);

    static inline engine::Ref<ConfigLibrary> Instance;

    /// The first listed asset whose class is exactly `T`, or none.
    template <class T>
    engine::Ref<T> GetConfigByType() const {
        return static_cast<T*>(FirstOfType(mainConfigs, typeid(T)));
    }
    /// The same among the alternatives for a remote experiment.
    template <class T>
    engine::Ref<T> GetTestConfigByType() const {
        return static_cast<T*>(FirstOfType(testConfigs, typeid(T)));
    }

private:
    using Configs = std::vector<engine::Ref<engine::Asset>>;

    static engine::Asset* FirstOfType(const Configs& configs, const std::type_info& type);
    void OnValidate() override;
    void OnCreate() override;

    Configs mainConfigs;
    Configs testConfigs;
};
