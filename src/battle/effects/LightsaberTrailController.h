#pragma once

#include "battle/effects/LightsaberTrail.h"
#include "engine/time/Time.h"

/// Keeps the LightsaberTrail on its object up to date, at its authored length.
class LightsaberTrailController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LightsaberTrailController>& /*type*/) {}

private:
    void OnStart() override { lightsaberTrail = Require<LightsaberTrail>(); }

    /// Late, so that the ribbon meets the weapon where the animation has just put it.
    void OnLateFrame() override {
        lightsaberTrail->Iterate(engine::Time::Now());
        lightsaberTrail->UpdateTrail(engine::Time::Now(), 0);
    }

    engine::Ref<LightsaberTrail> lightsaberTrail;
};
