/*
 * Sets up a pretend phone by writing into the shared Screen and Application state, then spawns
 * device components from YAML and checks the quality, resolution, frame rate and layout they
 * choose. The screen, platform and memory must be set before the manager is spawned, because its
 * choices are read back straight after Spawn with no frame run between.
 */
#include "engine/base/Application.h"
#include "engine/ui/Widget.h"
#include "library/device/ResolutionManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace KestroLibrary;
using namespace testing;

namespace {

using DeviceTest = GameTest;

void SetScreen(int width, int height) {
    Screen::Current().width = width;
    Screen::Current().height = height;
}

TEST_F(DeviceTest, AndroidQualityFollowsScreenAndMemory) {
    // Quality depends on both inputs: 1080x1920 gives 5 with 3000 MB, 4 with 1500 and 2 with 1000.
    // The divisor is applied to width and height alike, so 1440x2560 with divisor 2 expects
    // 720x1280.
    const struct {
        int width, height, memory, quality, divisor;
    } devices[] = {{1440, 3040, 4000, 5, 1}, {1440, 2560, 4000, 5, 2}, {1080, 1920, 3000, 5, 2},
                   {1080, 1920, 1500, 4, 2}, {720, 1280, 3000, 2, 1},  {1080, 1920, 1000, 2, 2},
                   {720, 1280, 1000, 1, 2},  {1200, 1900, 3000, 5, 1}};
    for (const auto& device : devices) {
        SCOPED_TRACE(Message() << device.width << "x" << device.height << " " << device.memory);
        // Each row needs a fresh start, since a second manager leaves the quality set by the
        // first.
        Restart();
        SetScreen(device.width, device.height);
        Application::Current().platform = DevicePlatform::Android;
        Application::Current().systemMemoryMb = device.memory;
        Spawn("components: {DeviceManager: {}}");
        EXPECT_EQ(Screen::Current().qualityLevel, device.quality);
        EXPECT_EQ(Screen::Current().requestedResolution, glm::ivec2(device.width, device.height) / device.divisor);
    }
}

TEST_F(DeviceTest, ASecondManagerSetsTheFrameRateButNotTheQuality) {
    Application::Current().platform = DevicePlatform::IOS;
    Spawn("components: {DeviceManager: {targetFPS: 50, defaultIos: {quality: 3, generation: iPhoneX}}}");
    // A target of 0 ends as 30, not as the 50 set before it, so the second manager does act on the
    // frame rate.
    Spawn("components: {DeviceManager: {targetFPS: 0, defaultIos: {quality: 1}}}");
    EXPECT_EQ(Screen::Current().targetFrameRate, 30);
    EXPECT_EQ(Screen::Current().qualityLevel, 3);
}

TEST_F(DeviceTest, AspectRatiosAreClassedUprightAndOnTheirSide) {
    using enum AspectRatio;
    // 1000x2000 has a ratio of 2.0, between 16:9 (1.78) and 19.5:9 (2.17), and must fall into the
    // taller class.
    for (const auto& [narrow, wide, ratio] :
         {std::tuple{1080, 2340, _19_5x9}, {1000, 2000, _19_5x9}, {1080, 1920, _16x9}, {1536, 2048, _4x3}}) {
        SetScreen(narrow, wide);
        EXPECT_EQ(ResolutionManager::CurrentAspectRatio(), ratio);
        SetScreen(wide, narrow);
        EXPECT_EQ(ResolutionManager::CurrentAspectRatio(), ratio);
    }
}

TEST_F(DeviceTest, AWidgetIsScaledForItsClassAndKeptOffTheNotch) {
    Screen::Current().safeInsetMax = {0, 96};
    const SceneObject& widget = Spawn(R"(
        rect: {}
        components:
          SafeArea: {rect: .}
          ResolutionScaler:
            isPortrait: true
            scalesByRatio: [{ratio: _4x3, portraitScale: 3}, {ratio: _16x9, scale: 5, portraitScale: 2}])");
    // This object has no rect, which is what the expected log message is about.
    Spawn("components: {ResolutionManager: {}, ResolutionScaler: {}}");
    RunFrames();
    EXPECT_EQ(widget.GetTransform().LocalScale(), Vec3(2));
    // The inset of 96 takes a tenth off the top of a screen 960 high, so the upper anchor drops
    // from 1 to 0.9.
    EXPECT_EQ(RectOf(widget).AnchorMax(), Vec2(1, 0.9f));
    EXPECT_THAT(Logged(), Contains(HasSubstr("no rectangle transform")));
}

} // namespace
