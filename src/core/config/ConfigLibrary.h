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
        static_cast<void>(askedFor<T>);
        return static_cast<T*>(FirstOfType(mainConfigs, typeid(T)));
    }
    /// The same among the alternatives for a remote experiment.
    template <class T>
    engine::Ref<T> GetTestConfigByType() const {
        return static_cast<T*>(FirstOfType(testConfigs, typeid(T)));
    }

    /// Refuses a library whose main configs lack one of a class that some part of the game asks for: the game
    /// scene's library serves them all, and one missing would be found only when its screen first asks.
    void RequireEachAskedFor() const;

private:
    using Configs = std::vector<engine::Ref<engine::Asset>>;

    /// Every class that GetConfigByType is written for anywhere in the program, known before the first scene loads.
    static std::vector<const std::type_info*>& AskedFor();
    static bool Ask(const std::type_info& type) {
        AskedFor().push_back(&type);
        return true;
    }
    template <class T>
    static inline const bool askedFor = Ask(typeid(T));

    static engine::Asset* FirstOfType(const Configs& configs, const std::type_info& type);
    void OnValidate() override;
    void OnCreate() override;

    Configs mainConfigs;
    Configs testConfigs;
};
