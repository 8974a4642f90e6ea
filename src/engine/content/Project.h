#pragma once

#include "engine/reflect/Codec.h"

namespace engine {

/// What project.yaml says.
struct Project {
    /// Read at first use.
    static const Project& Current();
    static void Describe(TypeBuilder<Project>& type);

    NamedList<std::string> scenes; ///< Each scene's name and path, by index.
    std::vector<std::string> layers;
    std::vector<std::string> tags;
};

} // namespace engine
