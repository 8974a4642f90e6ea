/*
 * Throws a coin up, draws it to the hero and pays when they touch. The trigger's enabled state
 * marks the phase: off during the jump, then on for both homing and collecting.
 */
#include "battle/world/Pickup.h"

#include "battle/actors/Player.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "lab/wallet/Wallet.h"

using namespace engine;

namespace {
constexpr float JumpSeconds = 0.5f;
constexpr float RemovalSeconds = 0.5f;
// The jump, as shares of the upward force.
constexpr float MaxDrift = 0.25f;
constexpr float MinLift = 0.7f;
constexpr float MaxLift = 1.3f;
} // namespace

void Pickup::Describe(TypeBuilder<Pickup>& type) {
    type.Field("trail", &Pickup::trail)
        .Field("pickupVFX", &Pickup::pickupVFX)
        .Required("trigger", &Pickup::trigger)
        .Required("physicsCollider", &Pickup::physicsCollider)
        .Field("upForce", &Pickup::upForce)
        .Field("toPlayerForce", &Pickup::toPlayerForce)
        .Field("maxVelocity", &Pickup::maxVelocity)
        .ClassField("CoinMultiplier", CoinMultiplier);
}

void Pickup::OnStart() {
    rb = Get<RigidBody>();
    Timers::After(*this, JumpSeconds, [this] {
        trigger->SetEnabled(true);
        physicsCollider->SetEnabled(true);
    });
    GetTransform().SetRotation(AngleAxis(Random::Range(0.0f, 360.0f), WorldUp));
    rb->SetKinematic(false);
    // With an upForce of 10 the lift is 7 to 13, and the drift on x and on z 0 to 2.5.
    rb->AddImpulse(upForce *
                   Vec3{Random::Range(0.0f, MaxDrift), Random::Range(MinLift, MaxLift), Random::Range(0.0f, MaxDrift)});
    // Off until the timer above fires, so a coin dropped right beside the hero still makes its
    // jump.
    trigger->SetEnabled(false);
}

void Pickup::OnPhysicsStep() {
    if (!trigger->IsEnabled() || !Player::Instance)
        return;
    const Vec3 hero = Player::Instance->GetTransform().Position();
    // MoveTowards stops at the target, so a fast coin does not overshoot the hero.
    rb->MovePosition(MoveTowards(rb->Position(), hero, toPlayerForce * Time::PhysicsStep));
}

void Pickup::Collect(Collider& other) {
    if (!Player::Of(other) || !trigger->IsEnabled())
        return;
    // The multiplier is read at payment, so a boost gained while the coin is out counts for it.
    Wallet::Instance->Earn(CoinMultiplier, false);
    if (trail)
        trail->Clear();
    if (pickupVFX)
        Instantiate(*pickupVFX, GetTransform().Position() + WorldUp, GetTransform().Rotation(), &other.GetTransform());
    // Enter and stay both lead here, so the coin goes inactive at once and cannot pay again while
    // its removal is pending.
    GetObject().SetActive(false);
    Destroy(GetObject(), RemovalSeconds);
}
