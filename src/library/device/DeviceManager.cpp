/*
 * Applies the frame rate and sleep settings whenever a manager is created, and picks quality and
 * resolution once. OnCreate settles targetFPS, hands it to the screen, then calls ChooseQuality
 * unless the static hasRun is already set, so a second manager leaves the quality alone. Android
 * devices are graded by screen size and memory, iOS devices take the values in defaultIos, and
 * other platforms keep what they have.
 */
#include "library/device/DeviceManager.h"

#include "engine/base/Application.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

using namespace engine;

namespace KestroLibrary {

namespace {

constexpr int DefaultFrameRate = 30;
constexpr int DesktopFrameRate = 60;

struct QualityChoice {
    int level;
    bool halfRes;
};

// The first match wins, so the order of the tests matters: 1080 x 1920 meets both size tests, and
// with 2000 MB it gets level 4 at half resolution, not level 2 at full.
QualityChoice ChooseForAndroid(int width, int height, int memoryMb) {
    const bool atLeastFullHd = width >= 1080 && height >= 1920;
    const bool atMostFullHd = width <= 1080 && height <= 1920;
    if (width >= 1440 && height >= 2960 && memoryMb >= 2500)
        return {5, false};
    if (atLeastFullHd && memoryMb >= 2500)
        return {5, true};
    if (atLeastFullHd && memoryMb >= 1500)
        return {4, true};
    if (atMostFullHd && memoryMb >= 1500)
        return {2, false};
    if (atLeastFullHd)
        return {2, true};
    if (atMostFullHd)
        return {1, true};
    // Left for a size that is over on one side and under on the other, such as 1200 x 1900.
    return {5, false};
}

void RequestResolution(int divisor) {
    Screen& screen = Screen::Current();
    screen.requestedResolution = {screen.width / divisor, screen.height / divisor};
    Log::Info(fmt::format("Current Resolution is {} x {} @ {}Hz", screen.width, screen.height, screen.refreshRate));
    Log::Info(fmt::format("Current Height is {} Current Width is {}", screen.height, screen.width));
}

} // namespace

void DeviceManager::IOSSettings::Describe(TypeBuilder<IOSSettings>& type) {
    type.Field("generation", &IOSSettings::generation)
        .Field("quality", &IOSSettings::quality)
        .Field("halfRes", &IOSSettings::halfRes);
}

void DeviceManager::Describe(TypeBuilder<DeviceManager>& type) {
    type.Field("targetFPS", &DeviceManager::targetFPS)
        .Field("screenNeverSleep", &DeviceManager::screenNeverSleep)
        .Field("defaultIos", &DeviceManager::defaultIos)
        .Operation("SetQualityLevel", &DeviceManager::SetQualityLevel)
        .ClassField("hasRun", hasRun);
}

void DeviceManager::SetQualityLevel(int level) {
    Log::Info(fmt::format("Setting Quality Level {}", level));
    Screen::Current().qualityLevel = level;
}

void DeviceManager::SetFullRes() {
    RequestResolution(1);
}

void DeviceManager::SetHalfRes() {
    RequestResolution(2);
}

void DeviceManager::OnCreate() {
    Screen& screen = Screen::Current();
    if (targetFPS == 0)
        targetFPS = DefaultFrameRate;
    if (screenNeverSleep)
        screen.neverSleep = true;
    // Comes after the zero check and overrides the value from content, so Windows runs at 60.
    if (Application::Current().platform == DevicePlatform::Windows)
        targetFPS = DesktopFrameRate;
    screen.targetFrameRate = targetFPS;
    if (!hasRun)
        ChooseQuality();
}

void DeviceManager::ChooseQuality() {
    // Set before the platform is tested, so a platform that chooses nothing is marked as done too.
    hasRun = true;
    const Application& device = Application::Current();
    if (device.platform == DevicePlatform::Android) {
        const Screen& screen = Screen::Current();
        const QualityChoice choice = ChooseForAndroid(screen.width, screen.height, device.systemMemoryMb);
        SetQualityLevel(choice.level);
        choice.halfRes ? SetHalfRes() : SetFullRes();
        Log::Info(fmt::format("Current System Memory: {}", device.systemMemoryMb));
    } else if (device.platform == DevicePlatform::IOS) {
        defaultIos.halfRes ? SetHalfRes() : SetFullRes();
        SetQualityLevel(defaultIos.quality);
    }
}

} // namespace KestroLibrary
