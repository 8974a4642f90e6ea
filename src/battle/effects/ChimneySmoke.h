/*
 * Starts one of two particle systems for each named operation; nothing here stops them, so their
 * own settings decide how long a puff lasts.
 */
#pragma once

#include "engine/effects/ParticleSystem.h"

/// Lets a clip puff one or two chimneys.
class ChimneySmoke final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ChimneySmoke>& type) {
        type.Required("smokeVFX01", &ChimneySmoke::smokeVFX01)
            .Field("smokeVFX02", &ChimneySmoke::smokeVFX02)
            .Operation("EventChimney01", &ChimneySmoke::EventChimney01)
            .Operation("EventChimney02", &ChimneySmoke::EventChimney02);
    }

    void EventChimney01() { smokeVFX01->Play(); }
    // The second chimney may be left out, so it is checked here; the first is declared as required
    // and is played unchecked.
    void EventChimney02() {
        if (smokeVFX02)
            smokeVFX02->Play();
    }

private:
    engine::Ref<engine::ParticleSystem> smokeVFX01;
    engine::Ref<engine::ParticleSystem> smokeVFX02;
};
