#pragma once

#include "support/EngineTest.h"
#include "support/RecordingKits.h"

/// The real engine with the game's types, and recording kits in place of the outside services.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// The new run has fresh kits.
    void Restart(const std::filesystem::path& saveDir = {}) override;

    /// Creates the shipped services that outlive the loading scene, and runs the frames in which their kits start.
    void StartServices();
    /// Does what the loading scene does, then loads the shipped game scene and lets it start. Write the save first.
    void StartGame();
    /// Taps the middle of the widget at `path`, through the touch screen.
    void TapOn(const std::string& path);

    std::shared_ptr<RecordingKits> kit;
};
