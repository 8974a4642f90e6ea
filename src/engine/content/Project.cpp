/*
 * Fills one shared Project from the document "project" and refuses it if a scene's file does not
 * exist or there are too many layers, so a mistake there shows at first use instead of when a
 * scene is opened.
 */
#include "engine/content/Project.h"

#include "engine/base/PerRun.h"
#include "engine/content/Content.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

struct LoadedProject : Project {
    LoadedProject() {
        const Node file = Content::Read("project");
        ReadValue<Project>(*this, file);
        // Comes after ReadValue, which fills in the layers counted here.
        if (std::ssize(layers) > MaxLayers)
            file["layers"].Fail("there can be at most 32 layers");
        for (const auto& [name, path] : file["scenes"].Entries())
            if (!Content::Exists(path.Text()))
                path.Fail("there is no '" + path.Text() + "'");
    }
};

} // namespace

const Project& Project::Current() {
    return PerRun<LoadedProject>();
}

void Project::Describe(TypeBuilder<Project>& type) {
    type.Required("scenes", &Project::scenes)
        .Limit(FieldLimit::InsideFolder)
        .Required("layers", &Project::layers)
        .Field("tags", &Project::tags);
}

} // namespace engine
