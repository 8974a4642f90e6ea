/*
 * Sets up one run of the game, drives its frames and takes it down. The constructor prepares log,
 * settings and content before the modules add their actions through At. RunFrame then alternates
 * the world's own steps with those actions, phase by phase, and commits the settings near the end.
 */
#include "engine/Engine.h"

#include "engine/Modules.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Project.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Timeline.h"

namespace engine {
namespace {

void MakeRepeatable(std::uint64_t seed) {
    using namespace std::chrono;
    Entropy::Replace(seed);
    Clock::Replace([] {
        constexpr DateTime Start = sys_days(2030y / January / 1) + 12h;
        return Start + seconds(static_cast<std::int64_t>(Timeline::Current().realNow));
    });
}

} // namespace

Engine::Engine(const Options& options) {
    try {
        Log::SetEnabled(true);
        ResetClassFields();
        // Seeded before content and modules are set up, so what they draw from Entropy already
        // follows the seed.
        if (options.seed)
            MakeRepeatable(*options.seed);
        ContentFolder::Current().SetRoot(options.contentDir.empty() ? Content::FindFolder() : options.contentDir);
        Project::Current();
        Application::Current().saveDir = options.saveDir;
        if (!options.saveDir.empty())
            Settings::Open(options.saveDir);
        RegisterTypes<TextAsset>();
        InstallModules(*this);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the shutdown has to run here.
        detail::RunShutdown();
        throw;
    }
}

Engine::~Engine() {
    // The world goes first, so settings that components change while being cleared are still in
    // the sync.
    World::Current().Clear(true);
    Settings::Sync(Settings::Keys::All);
    // Left to itself, this member would outlive the destructor's body, and the actions with what
    // they captured would outlast the shutdown.
    work.clear();
    detail::RunShutdown();
}

// Actions of one phase run in the order in which they were added.
void Engine::At(Phase phase, std::function<void()> action) {
    work[phase].push_back(std::move(action));
}

void Engine::RunFrame(float seconds) {
    World& world = World::Current();
    Timeline& timeline = Timeline::Current();

    timeline.BeginFrame(seconds);
    SceneLoader::Advance();
    Input::BeginFrame();
    Run(Phase::Input);
    Run(Phase::Kits);
    world.RunStarts();
    // A frame may hold no physics step or several. Starts run after each, so objects made in one
    // step have started before the next.
    while (timeline.TakePhysicsStep()) {
        world.RunPhysicsStep();
        Run(Phase::Physics);
        world.RunStarts();
    }
    world.RunFrame();
    Scheduler::Current().Advance();
    // What the frame has made so far starts before it is first animated and drawn.
    world.RunStarts();
    Run(Phase::Agents);
    Run(Phase::Animation);
    world.RunLateFrame();
    Run(Phase::Effects);
    Run(Phase::Layout);
    world.EndFrame();
    // Comes after EndFrame, so changes made while the frame is wound up belong to this commit.
    Settings::Commit();
    Run(Phase::Committed);
}

void Engine::SetPaused(bool paused) {
    // Components hear of the pause before the sync, so what they store in response is included.
    // Resuming syncs nothing.
    World::Current().TellPaused(paused);
    if (paused)
        Settings::Sync();
}

void Engine::SetFocused(bool focused) {
    World::Current().TellFocused(focused);
}

void Engine::Quit() {
    World::Current().TellQuit();
    Settings::Sync(Settings::Keys::All);
}

void Engine::Run(Phase phase) {
    for (const auto& action : work[phase])
        Guarded(nullptr, action);
}

} // namespace engine
