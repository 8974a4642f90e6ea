/*
 * Finds configuration assets by their exact class and makes sure the main list can answer the
 * game's requests. Each class that GetConfigByType is instantiated for puts itself on a shared
 * list during static initialization, and RequireEachAskedFor compares that list with mainConfigs.
 * Lookups go through Instance, which is set when the component is created.
 */
#include "core/config/ConfigLibrary.h"

#include "core/StartOrder.h"
#include "engine/base/TypeName.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

using namespace engine;

void ConfigLibrary::Describe(TypeBuilder<ConfigLibrary>& type) {
    type.Order(StartOrder::Registry)
        .ClassField("Instance", Instance)
        .Field("mainConfigs", &ConfigLibrary::mainConfigs)
        .Field("testConfigs", &ConfigLibrary::testConfigs);
}

Asset* ConfigLibrary::FirstOfType(const Configs& configs, const std::type_info& type) {
    // typeid on a reference gives the object's dynamic class, so a subclass of the requested type
    // does not match. Each entry is dereferenced, which relies on OnValidate refusing empty ones.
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

std::vector<const std::type_info*>& ConfigLibrary::AskedFor() {
    // A local static is built on first use. Registrations run from initializers in several
    // translation units, whose order is not fixed, so a namespace-level vector might not exist
    // yet.
    static std::vector<const std::type_info*> asked;
    return asked;
}

void ConfigLibrary::RequireEachAskedFor() const {
    std::vector<std::string> missing;
    for (const std::type_info* type : AskedFor())
        if (!FirstOfType(mainConfigs, *type))
            missing.push_back(NameOf(*type));
    // Registration order can differ between builds; sorting keeps the message the same.
    std::ranges::sort(missing);
    if (!missing.empty())
        throw std::invalid_argument(fmt::format("{} lists no {} in its mainConfigs, which the game asks for",
                                                GetObject().Path(), fmt::join(missing, ", ")));
}

void ConfigLibrary::OnCreate() {
    Instance = this;
}
