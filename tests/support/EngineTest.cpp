/*
 * Runs the engine for a test, feeds it content, touches and frames, and collects its log. The
 * destructor ends the run and fails the test if a callback threw and TakeFailure has not cleared
 * it. Frames pass only through RunFrames, which the touch and waiting helpers call.
 */
#include "support/EngineTest.h"

#include "engine/input/Input.h"

#include <fmt/format.h>

using namespace engine;

EngineTest::EngineTest()
    : listener([this](const LogLine& line) {
          // Logged copies the list under the same lock, so a line from another thread cannot
          // change it halfway.
          const std::scoped_lock lock(logLock);
          logged.push_back(line.message);
      }) {
    Failures::Clear();
    // A virtual call from a constructor does not reach an override, so derived fixtures set up
    // their own part in their constructors.
    EngineTest::Restart();
}

EngineTest::~EngineTest() {
    // Ended before the count is read, so that an exception during shutdown counts too.
    run.reset();
    EXPECT_EQ(Failures::Count(), 0) << "The last one: " << Failures::Last();
}

void EngineTest::Restart(const std::filesystem::path& saveDir) {
    // Without this, the new engine would be built while the old one still existed.
    run.reset();
    run = std::make_unique<Engine>(Engine::Options{.saveDir = saveDir, .seed = 1});
}

SceneObject& EngineTest::Template(const std::string& yaml) {
    // A path of its own for each template keeps a later one from replacing an earlier one.
    const std::string path = fmt::format("templates/test/object{}", ++templateCount);
    Write(path, yaml);
    return Content::Load<SceneObject>(path);
}

SceneObject& EngineTest::Spawn(const std::string& yaml) {
    return Instantiate(Template(yaml));
}

void EngineTest::Write(const std::string& path, const std::string& yaml) {
    Content::Overlay(path + ".yaml", yaml);
}

SceneObject& EngineTest::Named(const std::string& path) {
    SceneObject* object = FindObject(path);
    if (!object)
        throw std::runtime_error("The scene has no " + path);
    return *object;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        run->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / Engine::FrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and after each one: with time for two
    // frames, three times.
    for (int left = RoundToInt(seconds / Engine::FrameSeconds); !condition(); --left) {
        if (left <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void EngineTest::Press(Vec2 point, int finger) {
    Input::QueueTouch({finger, point, TouchPhase::Began});
    RunFrames();
}

void EngineTest::MoveTo(Vec2 point, int finger) {
    Input::QueueTouch({finger, point, TouchPhase::Held});
    RunFrames();
}

void EngineTest::Release(Vec2 point, int finger) {
    Input::QueueTouch({finger, point, TouchPhase::Ended});
    RunFrames();
}

void EngineTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

std::vector<std::string> EngineTest::Logged() const {
    const std::scoped_lock lock(logLock);
    return logged;
}

std::string EngineTest::TakeFailure() {
    std::string last = Failures::Last();
    Failures::Clear();
    return last;
}
