/*
 * Runs the engine without a window at the caller's pace: game time passes by the frames that are
 * run, not by a clock. Input is queued first and taken up by the frames that follow, so a gesture
 * is a series of `Touch` and `RunFrames`. `Start` builds a run of the game, and `Restart` tears it
 * down and builds another; the options, the preparations and the frame count carry over.
 */
#include "playtest/Session.h"

#include "app/setup/GameTypes.h"
#include "app/setup/LocalKits.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Synthesizer.h"
#include "engine/base/Application.h"
#include "engine/base/Fingerprint.h"
#include "engine/content/Content.h"
#include "engine/content/Project.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Settings.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

constexpr int TapFrames = 3;

int FramesIn(float seconds) {
    return RoundToInt(seconds / Engine::FrameSeconds);
}

/// Makes the objects in `file` the one root of the first scene.
void OverlayStage(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    Content::Overlay("scenes/stage.yaml", text.str());
    Content::Overlay(Project::Current().scenes.front().value + ".yaml", "children: {Stage: {extends: scenes/stage}}");
}

} // namespace

Session::Session(Options options) : options(std::move(options)) {
    RegisterGameTypes();
    Start();
}

Session::~Session() = default;

// The order matters. The engine comes first, as the rest is set up on top of it. The stage and the
// preparations have to be in place before the first scene is loaded, and the preparations follow
// the stage so that they can alter it too.
void Session::Start() {
    run = std::make_unique<Engine>(
        Engine::Options{.contentDir = options.contentDir, .saveDir = options.saveDir, .seed = options.seed});
    if (options.sound) {
        std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
        mixer = device.get();
        sound = std::make_unique<AudioOutput>(std::move(device));
    }
    InstallLocalKits(*run, options.kits);
    if (options.size) {
        Screen::Current().width = options.size->x;
        Screen::Current().height = options.size->y;
    }
    if (!options.stage.empty())
        OverlayStage(options.stage);
    for (const auto& change : preparations)
        change();
    framesAtStart = frames;
    SceneLoader::Load(0);
}

// Applies the change at once and keeps it, so that `Start` can apply it again to later runs, in
// the order given. It must therefore not refer to anything that is gone by then.
void Session::Prepare(std::function<void()> change) {
    if (IsRunning())
        throw std::runtime_error("this can be changed only before the game runs");
    preparations.emplace_back(std::move(change))();
}

void Session::Restart() {
    run->Quit();
    // A copy, taken after quitting so that it includes whatever the game saves then, and before
    // the run is destroyed.
    const auto saved = Settings::All();
    renderer.reset();
    sound.reset();
    run.reset();
    Start();
    // Without a save folder, the save is carried over by hand.
    if (options.saveDir.empty())
        for (const auto& [key, value] : saved)
            Settings::Set(key, value);
}

// The frame count is part of the hash, so two runs that reach the same save in different times
// differ. A key without a value is written alone, others as key=value.
std::string Session::StateHash() const {
    std::string state = std::to_string(frames);
    for (const auto& [key, value] : Settings::All())
        state += std::visit(
            [&key]<class Held>(const Held& held) {
                if constexpr (std::is_same_v<Held, std::monostate>)
                    return fmt::format("\n{}", key);
                else
                    return fmt::format("\n{}={}", key, held);
            },
            value);
    return fmt::format("{:016x}", Fingerprint(state));
}

void Session::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        run->RunFrame();
        ++frames;
        if (sound) {
            sound->Update();
            // Each frame draws its own share of samples: a rate of 48000 would give 800 at 60
            // frames a second.
            mixer->Render(RoundToInt(SampleRate * Engine::FrameSeconds));
        }
    }
}

void Session::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

// Tests before the first frame and again after the last: a limit of 2 frames allows three tests,
// and a limit of 0 still allows one.
bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Session::Touch(TouchPhase phase, Vec2 point, int finger) {
    Input::QueueTouch({finger, point, phase});
}

void Session::Tap(Vec2 point) {
    Touch(TouchPhase::Began, point);
    RunFrames(TapFrames);
    Touch(TouchPhase::Ended, point);
    RunFrames();
}

// Begins one step after `from`, where the fingers already are, and ends exactly on `to`: in 4
// frames t is 0.25, 0.5, 0.75 and 1. A time of 0 still takes one frame. `to` needs at least as
// many points as `from`.
void Session::Slide(const std::vector<Vec2>& from, const std::vector<Vec2>& to, float seconds) {
    const int count = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= count; ++frame) {
        const float t = static_cast<float>(frame) / static_cast<float>(count);
        for (std::size_t finger = 0; finger < from.size(); ++finger)
            Touch(TouchPhase::Held, Lerp(from[finger], to[finger], t), static_cast<int>(finger));
        RunFrames();
    }
}

void Session::Drag(const std::vector<Vec2>& from, const std::vector<Vec2>& to, float seconds) {
    const auto touchAll = [this](TouchPhase phase, const std::vector<Vec2>& points) {
        for (std::size_t finger = 0; finger < points.size(); ++finger)
            Touch(phase, points[finger], static_cast<int>(finger));
        RunFrames();
    };
    touchAll(TouchPhase::Began, from);
    Slide(from, to, seconds);
    touchAll(TouchPhase::Ended, to);
}

// Both are made at first use. The context comes first, since the renderer needs it to draw, and it
// outlives a `Restart`, which drops the renderer.
FrameRenderer& Session::Renderer() {
    if (!context)
        context = std::make_unique<OffscreenContext>();
    if (!renderer)
        renderer = std::make_unique<FrameRenderer>();
    return *renderer;
}

void Session::Screenshot(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Renderer().Capture().SavePng(file);
    fmt::print("{}: {} draws, {} triangles\n", file.string(), renderer->Counters().draws,
               renderer->Counters().triangles);
}
