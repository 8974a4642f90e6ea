/*
 * Gathers the renderers once at the start, then lets each hit run a blend that fades their flash
 * from full strength to nothing.
 */
#include "battle/effects/HitFlash.h"

#include "battle/actors/Actor.h"
#include "engine/render/Renderer.h"
#include "engine/time/Blend.h"

using namespace engine;

void HitFlash::Describe(TypeBuilder<HitFlash>& type) {
    type.Field("seconds", &HitFlash::seconds).Field("strength", &HitFlash::strength);
}

void HitFlash::OnStart() {
    Actor& actor = Require<Actor>();
    SceneObject& model = actor.Model() ? *actor.Model() : GetObject();
    for (Renderer* renderer : model.GetAllInChildren<Renderer>(true))
        renderers.emplace_back(renderer);
    actor.OnDamaged.Subscribe(*this, [this](int) {
        // Two blends would write to the same renderers in turn, so a new hit ends the running one
        // first.
        fading.Stop();
        fading = StartRoutine(Blend(seconds, [this](float t) { Paint(strength * (1 - t)); }));
    });
}

void HitFlash::Paint(float amount) const {
    // The list is not gathered again, so a reference may be empty by now, and renderers added
    // later do not flash.
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer)
            renderer->SetFlash(amount);
}
