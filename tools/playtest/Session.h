#pragma once

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "kits/local/LocalKitOptions.h"

#include <memory>

namespace engine {
class AudioDevice;
class AudioOutput;
class FrameRenderer;
class OffscreenContext;
} // namespace engine

/// The real game with its real kits, run frame by frame without a display, and a finger to play it with.
class Session {
public:
    struct Options {
        std::filesystem::path contentDir; ///< Empty for the shipped content.
        std::filesystem::path saveDir;
        std::uint64_t seed = 1;
        std::optional<glm::ivec2> size;
        std::filesystem::path stage; ///< A file of objects to run in place of the game's scenes.
        kits::LocalKitOptions kits;
        /// Heard after each frame, as the window's output hears the game, through a device that mixes on request.
        bool sound = false;
    };

    explicit Session(Options options);
    ~Session();

    /// Quits the game and starts it again on the same save.
    void Restart();
    /// Runs `change` now and at each restart, before the game's first frame. Throws once this run has had one.
    void Prepare(std::function<void()> change);
    /// Whether this run has had a frame.
    bool IsRunning() const { return frames > framesAtStart; }
    engine::Engine& GetEngine() { return *run; }
    std::uint64_t Seed() const { return options.seed; }
    /// Over all runs.
    std::int64_t FrameCount() const { return frames; }
    /// Over the save and the frame count.
    std::string StateHash() const;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when `seconds` of frames pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds);

    /// Takes effect with the next frame. Screen pixels.
    void Touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    void Tap(engine::Vec2 point);
    /// Moves fingers that are down, each from its place to its target, over `seconds`.
    void Slide(const std::vector<engine::Vec2>& from, const std::vector<engine::Vec2>& to, float seconds);
    /// Presses, slides and releases.
    void Drag(const std::vector<engine::Vec2>& from, const std::vector<engine::Vec2>& to, float seconds);

    /// Null unless it was asked for.
    engine::AudioOutput* Sound() const { return sound.get(); }
    /// Made at first use, since most runs draw nothing.
    engine::FrameRenderer& Renderer();
    /// Saves a PNG and tells on standard output what it took to draw.
    void Screenshot(const std::filesystem::path& file);

private:
    void Start();

    Options options;
    std::int64_t frames = 0;
    std::int64_t framesAtStart = 0;
    std::vector<std::function<void()>> preparations;
    std::unique_ptr<engine::Engine> run;
    std::unique_ptr<engine::AudioOutput> sound;
    engine::AudioDevice* mixer = nullptr; ///< The device of `sound`.
    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<engine::FrameRenderer> renderer;
};
