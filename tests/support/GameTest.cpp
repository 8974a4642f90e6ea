/*
 * Adds the game's types and recording kits to the engine's run, and starts the shipped services
 * and scene on request. Kits are installed on one engine, so each new run needs a new set.
 */
#include "support/GameTest.h"

#include "app/setup/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {
constexpr int StartUpFrames = 3;
}

GameTest::GameTest() {
    RegisterGameTypes();
    kit = RecordingKits::Install(*run);
}

void GameTest::Restart(const std::filesystem::path& saveDir) {
    EngineTest::Restart(saveDir);
    kit = RecordingKits::Install(*run);
}

void GameTest::StartServices() {
    Instantiate(Content::Load<SceneObject>("templates/kits/services"));
    RunFrames(StartUpFrames);
}

void GameTest::StartGame() {
    // Parsed first, so the texts are there when services and scene start.
    kit->strings.Parse(Content::Load<TextAsset>("strings"));
    StartServices();
    SceneLoader::Load("Game");
    RunFrames(StartUpFrames);
}

void GameTest::TapOn(const std::string& path) {
    Tap(ScreenRect(Named(path).Require<RectTransform>()).Center());
}
