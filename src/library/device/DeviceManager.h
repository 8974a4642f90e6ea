#pragma once

#include "engine/scene/Component.h"
#include "library/device/DeviceGeneration.h"

namespace KestroLibrary {

/// Sets the frame rate and the screen's sleep, and, once in a run, the quality and resolution that suit the device.
class DeviceManager final : public engine::Component {
public:
    using DeviceGeneration = KestroLibrary::DeviceGeneration;

    struct IOSSettings {
        static void Describe(engine::TypeBuilder<IOSSettings>& type);

        DeviceGeneration generation = DeviceGeneration::Unknown;
        int quality = 5;
        bool halfRes = false;
    };

    static void Describe(engine::TypeBuilder<DeviceManager>& type);

    void SetQualityLevel(int level);
    static void SetFullRes();
    static void SetHalfRes();

    static inline bool hasRun = false;

private:
    void OnCreate() override;
    void ChooseQuality();

    int targetFPS = 30; ///< 0 counts as 30.
    bool screenNeverSleep = true;
    IOSSettings defaultIos;
};

} // namespace KestroLibrary
