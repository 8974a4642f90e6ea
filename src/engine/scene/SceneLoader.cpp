#include "engine/scene/SceneLoader.h"

#include "engine/base/PerRun.h"
#include "engine/content/Content.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Project.h"
#include "engine/content/TreeBuilder.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::SceneLoader {
namespace {

/// A load in the background does this many equal shares of the work, one a frame. Counting frames instead of watching
/// a clock keeps a seeded run repeatable.
constexpr int BackgroundSteps = 30;
/// The first so many of them go to the templates that are read ahead.
constexpr int ReadAheadSteps = 21;

struct Request {
    Named<std::string> scene;
    std::shared_ptr<SceneLoad> status; ///< Null for a load that does not wait.
    std::optional<TreeBuilder> builder;
    std::vector<std::string> folders;   ///< To read ahead, and not yet listed.
    std::vector<std::string> readAhead; ///< Paths of templates.
    int step = 0;
};

struct State {
    std::unique_ptr<Request> request;
    std::string currentName;
    Signal<> unloading, loaded;
};

const Named<std::string>& SceneNamed(const std::string& name) {
    for (const Named<std::string>& scene : Project::Current().scenes)
        if (scene.name == name)
            return scene;
    Content::Read("project")["scenes"].Fail(fmt::format("there is no scene '{}'", name));
}

void ReadAhead(Request& request) {
    for (const std::string& folder : std::exchange(request.folders, {}))
        std::ranges::copy(Content::List(folder), std::back_inserter(request.readAhead));
    // Dealt out like cards, so that each step gets some of the large ones.
    for (auto i = static_cast<std::size_t>(request.step - 1); i < request.readAhead.size(); i += ReadAheadSteps)
        Content::Load<SceneObject>(request.readAhead[i]);
}

void ReadNextShare(Request& request) {
    ContentLibrary& library = ContentLibrary::Current();
    const std::string& path = request.scene.value;
    request.step = library.Find(path) ? BackgroundSteps : request.step + 1;
    const float fraction = static_cast<float>(request.step) / BackgroundSteps;
    request.status->progress = fraction * SceneLoad::HeldProgress;
    if (library.Find(path))
        return;
    if (request.step <= ReadAheadSteps)
        return ReadAhead(request);
    library.Transaction([&] {
        if (!request.builder)
            request.builder.emplace(path, Content::Read(path));
        request.builder->ReadComponents(static_cast<float>(request.step - ReadAheadSteps) /
                                        (BackgroundSteps - ReadAheadSteps));
        if (request.step == BackgroundSteps)
            library.Keep(path, request.builder->TakeRoot());
    });
}

} // namespace

void Load(const std::string& name) {
    PerRun<State>().request = std::make_unique<Request>(SceneNamed(name));
}

void Load(int index) {
    const auto& scenes = Project::Current().scenes;
    if (index < 0 || index >= std::ssize(scenes))
        Content::Read("project")["scenes"].Fail(fmt::format("there is no scene number {}", index));
    Load(scenes[static_cast<std::size_t>(index)].name);
}

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, const std::vector<std::string>& readAhead) {
    Load(name);
    Request& request = *PerRun<State>().request;
    request.folders = readAhead;
    return request.status = std::make_shared<SceneLoad>();
}

const std::string& CurrentName() {
    return PerRun<State>().currentName;
}

Signal<>& Unloading() {
    return PerRun<State>().unloading;
}

Signal<>& Loaded() {
    return PerRun<State>().loaded;
}

void Advance() {
    State& state = PerRun<State>();
    // Taken out, so that a load that fails is not tried again and the new scene may ask for another.
    std::unique_ptr<Request> request = std::move(state.request);
    if (!request)
        return;
    if (request->status && (request->step < BackgroundSteps || !request->status->allowActivation)) {
        if (request->step < BackgroundSteps)
            ReadNextShare(*request);
        state.request = std::move(request);
        return;
    }

    const SceneObject& scene = Content::Load<SceneObject>(request->scene.value);
    state.unloading.Raise();
    state.currentName = request->scene.name;
    World::Current().ReplaceScene(scene);
    state.loaded.Raise();
    if (request->status) {
        request->status->progress = 1;
        request->status->isDone = true;
        request->status->Completed.Raise();
    }
}

} // namespace engine::SceneLoader
