/*
 * Ties the actor's damage signal to its animator and to a fade over the renderers collected at the
 * start, which Paint writes to.
 */
#include "battle/effects/HitReaction.h"

#include "battle/actors/Actor.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/time/Blend.h"

using namespace engine;

void HitReaction::Describe(TypeBuilder<HitReaction>& type) {
    type.Field("seconds", &HitReaction::seconds).Field("strength", &HitReaction::strength);
}

void HitReaction::OnStart() {
    Actor& actor = Require<Actor>();
    // An actor without a model flashes what lies under its own object.
    SceneObject& model = actor.Model() ? *actor.Model() : GetObject();
    model.ForEachInChildren<Renderer>([this](Renderer& renderer) { renderers.emplace_back(renderer); }, true);
    actor.OnDamaged.Subscribe(*this, [this](int) {
        Require<Animator>().SetTrigger("Hit");
        fading.Stop();
        // Replaces the fade that was just stopped. As t goes from 0 to 1, a strength of 0.8 falls
        // through 0.4 to 0, so no further step is needed to clear the flash.
        fading = StartRoutine(Blend(seconds, [this](float t) { Paint(strength * (1 - t)); }));
    });
}

void HitReaction::Paint(float amount) const {
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer)
            renderer->SetFlash(amount);
}
