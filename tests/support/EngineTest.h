#pragma once

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "playtest/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <mutex>

/// The real engine with a fixed seed, an empty scene and a save that lives in memory. A callback that throws fails
/// the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another, as a new process would. With a folder, the save is kept there.
    virtual void Restart(const std::filesystem::path& saveDir = {});

    /// Reads a template from YAML, which may be indented as a whole.
    engine::SceneObject& Template(const std::string& yaml);
    /// Reads such a template and instantiates it.
    engine::SceneObject& Spawn(const std::string& yaml);
    /// As Spawn, giving the first `T` in the new tree.
    template <class T>
    T& Spawn(const std::string& yaml) {
        return *engine::Ref<T>(Spawn(yaml).GetInChildren<T>(true));
    }
    /// Makes YAML the content at `path`.
    static void Write(const std::string& path, const std::string& yaml);
    /// The scene's object at `path`, active or not; throws when there is none.
    static engine::SceneObject& Named(const std::string& path);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when `seconds` of frames pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Each takes one frame. Screen pixels.
    void Press(engine::Vec2 point, int finger = 0);
    void MoveTo(engine::Vec2 point, int finger = 0);
    void Release(engine::Vec2 point, int finger = 0);
    void Tap(engine::Vec2 point);

    /// The messages logged so far.
    std::vector<std::string> Logged() const;
    /// The text of the latest exception in a callback; those so far no longer fail the test.
    static std::string TakeFailure();

    std::unique_ptr<engine::Engine> run;

private:
    int templateCount = 0;
    mutable std::mutex logLock;
    std::vector<std::string> logged;
    engine::Log::Listener listener;
};
