#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace KestroLibrary {

/// A needle that sweeps across an arc, in step with the game clock, and reports the multiplier of the section that
/// it has entered. A subclass says how.
class SwingingNeedle : public engine::Component {
public:
    struct SectionData {
        static void Describe(engine::TypeBuilder<SectionData>& type);

        float weight = 0; ///< The share of each half of the arc that it covers, from the outer end.
        float multiplier = 0;
    };

    static constexpr float NoMultiplier = -1;

    static void Describe(engine::TypeBuilder<SwingingNeedle>& type);

    void StartGame() { run = true; }
    /// Gives the last multiplier reported, or NoMultiplier before the first.
    float StopGame();

protected:
    virtual void Report(float multiplier) = 0;

private:
    void OnStart() override { correctAngle = rotationAngle * 0.5f; }
    void OnFrame() override;

    std::vector<SectionData> sections; ///< The first that holds the needle counts.
    engine::Ref<engine::RectTransform> needle;
    float rotationAngle = 0; ///< The whole arc.
    engine::Curve moveSpeed; ///< From the sweep's phase to the needle's place, both 0 to 1.
    bool run = false;
    float correctAngle = 0; ///< Half the arc.
    float currentMult = NoMultiplier;
};

} // namespace KestroLibrary
