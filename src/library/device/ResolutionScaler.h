#pragma once

#include "library/device/ResolutionManager.h"

namespace KestroLibrary {

/// Scales its widget by the class of the screen's aspect ratio.
class ResolutionScaler final : public engine::Component {
public:
    struct ScaleByAspectRatio {
        static void Describe(engine::TypeBuilder<ScaleByAspectRatio>& type);

        AspectRatio ratio = AspectRatio::_19_5x9;
        engine::Vec3 scale{0};
        engine::Vec3 portraitScale{0};
    };

    static void Describe(engine::TypeBuilder<ResolutionScaler>& type);

    /// Changes nothing when the class has no entry.
    void Scale();

private:
    void OnStart() override { Scale(); }

    std::vector<ScaleByAspectRatio> scalesByRatio;
    bool forceRatio = false;
    AspectRatio forcedRatio = AspectRatio::_19_5x9;
    bool isPortrait = false;
};

} // namespace KestroLibrary
