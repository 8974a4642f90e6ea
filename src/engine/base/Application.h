#pragma once

#include "engine/math/Shapes.h"

#include <filesystem>
#include <string>

namespace engine {

enum class DevicePlatform { Linux, Windows, Android, IOS };

/// What the game knows about the program and the device. The platform layer fills it in; tests write it.
struct Application {
    static Application& Current();
    static std::string Version();

    std::string identifier = "com.kestro.torvane";
    std::filesystem::path saveDir; ///< Empty when nothing is kept between runs.
    DevicePlatform platform = DevicePlatform::Linux;
    int systemMemoryMb = 4096;
};

/// The picture that the game fills: the window less its bars. Pixels, from the bottom left.
struct Screen {
    static Screen& Current();

    Vec2 Size() const { return Vec2(width, height); }
    /// The part that no notch or rounded corner covers.
    Rect SafeArea() const { return {safeInsetMin, Size() - safeInsetMin - safeInsetMax}; }

    int width = 540;
    int height = 960;
    Vec2 safeInsetMin{0}, safeInsetMax{0};
    float dpi = 96;
    int refreshRate = 60;
    int verticalSyncCount = 0;

    // What the game asks of the platform.
    int targetFrameRate = 60;
    int qualityLevel = 5;
    bool neverSleep = false;
    glm::ivec2 requestedResolution{0}; ///< A full-screen resolution; zero leaves it alone.
};

} // namespace engine
