#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace engine {

/// The moments of a frame at which the engine's modules and the kits do their work, in order.
enum class Phase {
    Input,     ///< After the touches are taken: pointer events.
    Kits,      ///< Answers of outside services. Pending starts follow.
    Physics,   ///< In each physics step, after the components' OnPhysicsStep.
    Agents,    ///< After OnFrame, routines and timers.
    Animation, ///< OnLateFrame follows.
    Effects,   ///< Particles, trails, sound.
    Layout,    ///< Destruction and the save follow.
    Committed, ///< After the frame's save is committed: what a kill from here to the next commit leaves.
};

/// One run of the game, with no window, sound device or clock of its own: whoever owns it calls RunFrame, and draws
/// afterwards if it wants a picture. There is one at a time.
class Engine {
public:
    struct Options {
        std::filesystem::path contentDir; ///< Empty: Content::FindFolder.
        std::filesystem::path saveDir;    ///< Empty: nothing is kept.
        /// Makes the run repeatable: it fixes all chance, and the clock then starts at a fixed date and follows the
        /// frames.
        std::optional<std::uint64_t> seed;
    };

    static constexpr float FrameSeconds = 1.0f / 60;

    /// Throws when the content or the save folder cannot be used.
    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Adds work to every frame.
    void At(Phase phase, std::function<void()> work);

    /// `seconds` is the real time since the last frame. Throws a ContentError when a scene cannot be loaded.
    void RunFrame(float seconds = FrameSeconds);

    /// These reach the active components. A pause and the quit also sync the save.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

private:
    void Run(Phase phase);

    std::map<Phase, std::vector<std::function<void()>>> work;
};

} // namespace engine
