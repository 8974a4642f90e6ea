/*
 * Moves the camera toward its target late in each frame. It measures the distance, then either
 * turns the view in place or follows the target's pose, and last measures the angle left.
 * Following blends in one of two ways: by stiffness from where the camera now is, or, in a
 * transition, by elapsed time from a captured start pose. Shakes run beside this as a routine that
 * writes the local position.
 */
#include "battle/control/CameraManager.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "library/MathExt.h"

using namespace engine;

namespace {
constexpr float OnTargetDistance = 0.03f;
constexpr float LookingAngle = 0.1f;
constexpr float LerpDoneSeconds = 0.1f;
} // namespace

void CameraManager::Describe(TypeBuilder<CameraManager>& type) {
    type.Field("target", &CameraManager::target)
        .Field("lookAtMode", &CameraManager::lookAtMode)
        .Field("lookAtLerpStiffness", &CameraManager::lookAtLerpStiffness)
        .Field("usePosLerp", &CameraManager::usePosLerp)
        .Field("posLerpStiffness", &CameraManager::posLerpStiffness)
        .Field("offset", &CameraManager::offset)
        .Field("useRotLerp", &CameraManager::useRotLerp)
        .Field("lockRotation", &CameraManager::lockRotation)
        .Field("rotationLerpStiffness", &CameraManager::rotationLerpStiffness)
        .ClassField("Instance", Instance);
}

void CameraManager::OnCreate() {
    Instance = this;
    cam = Get<Camera>();
}

void CameraManager::SetTarget(Ref<Transform> newTarget) {
    target = newTarget;
    isOnTarget = false;
}

void CameraManager::SetTarget(Ref<Transform> newTarget, float posLerpStiff, float rotLerpStiff) {
    SetTarget(newTarget);
    // The new stiffnesses stay in force for later targets too.
    posLerpStiffness = posLerpStiff;
    rotationLerpStiffness = rotLerpStiff;
}

void CameraManager::SetTarget(Ref<Transform> newTarget, float period) {
    SetTarget(newTarget);
    // This restarts the clock even in the middle of a transition, and the next line captures the
    // pose reached so far, so a second call blends on from there.
    SetUseTransitionLerp(true);
    SetLerpStart(GetTransform());
    lerpPeriod = period;
}

void CameraManager::SetLookAtMode(bool on) {
    lookAtMode = on;
    if (on) {
        angleDiffLook = 0;
        isLookingAtTarget = false;
    }
}

void CameraManager::SetUseTransitionLerp(bool on) {
    // Switching off leaves the elapsed time alone, so IsLerpDone still tells how the last
    // transition ended.
    useTransitionLerp = on;
    if (on)
        lerpElapsed = 0;
}

void CameraManager::SetLerpStart(Transform& start) {
    lerpStart = start;
    lerpStartPos = start.Position();
    lerpStartRot = start.Rotation();
}

bool CameraManager::IsLerpDone() const {
    // The tolerance lets a period of 2 seconds count as done from about 1.9. Before the first
    // transition both values are 0, which counts as done too.
    return KestroLibrary::MathExt::IsAboutEqualTo(lerpElapsed, lerpPeriod, LerpDoneSeconds);
}

void CameraManager::OnLateFrame() {
    if (!target)
        return;
    // Taken before the camera moves, so the distance describes the pose it starts this frame with,
    // while the angle below describes the pose it ends with.
    distanceFromTarget = glm::distance(GetTransform().Position(), target->Position());
    isOnTarget = distanceFromTarget < OnTargetDistance;
    if (lookAtMode)
        TurnToTarget();
    else
        Follow();
    angleDiffLook = AngleBetween(GetTransform().EulerAngles(), target->EulerAngles());
    isLookingAtTarget = angleDiffLook < LookingAngle;
}

void CameraManager::TurnToTarget() {
    Transform& view = GetTransform();
    const Quat look = LookRotation(target->Position() - view.Position());
    view.SetRotation(Slerp(view.Rotation(), look, lookAtLerpStiffness * Time::Delta()));
}

void CameraManager::Follow() {
    Transform& view = GetTransform();
    // The target's rotation carries the offset round, so a camera placed behind the target stays
    // behind it as it turns.
    const Vec3 desired = target->Position() + target->Rotation() * offset;
    // A transition's factor is a share of the whole way, so it must be applied to the captured
    // start; a stiffness factor is a share of what remains, so it is applied to the present pose.
    const Vec3 fromPosition = useTransitionLerp ? lerpStartPos : view.Position();
    view.SetPosition(usePosLerp ? Lerp(fromPosition, desired, BlendFactor(posLerpStiffness)) : desired);

    if (!lockRotation) {
        const Quat fromRotation = useTransitionLerp ? lerpStartRot : view.Rotation();
        if (useRotLerp)
            view.SetRotation(Nlerp(fromRotation, target->Rotation(), BlendFactor(rotationLerpStiffness)));
        else
            view.SetLocalRotation(target->Rotation());
    }
    // Advancing after the blend makes the first frame show the start pose. The cap holds the
    // factor at 1 afterwards, which keeps the camera on the target.
    if (useTransitionLerp)
        lerpElapsed = std::min(lerpElapsed + Time::Delta(), lerpPeriod);
}

float CameraManager::BlendFactor(float stiffness) const {
    // A stiffness of 2 and a frame of 0.02 seconds cover 0.04 of the remaining way.
    if (!useTransitionLerp)
        return stiffness * Time::Delta();
    // One second into a period of 4 gives 0.25. A period of 0 jumps to the target instead of
    // dividing by zero.
    return lerpPeriod > 0 ? lerpElapsed / lerpPeriod : 1;
}

void CameraManager::Shake(CameraShakeType type) {
    switch (type) {
    case CameraShakeType::ExtraLight: return Shake(0.25f, 0.08f);
    case CameraShakeType::Light: return Shake(0.25f, 0.15f);
    case CameraShakeType::Medium: return Shake(0.5f, 0.5f);
    case CameraShakeType::Heavy: return Shake(0.75f, 1);
    }
}

void CameraManager::Shake(float duration, float amount) {
    // A new shake replaces the running one, so two never write the position in turn.
    shakeRoutine.Stop();
    shakeRoutine = StartRoutine(ShakeRoutine(duration, amount));
}

Routine CameraManager::ShakeRoutine(float duration, float amount) const {
    Generator jitter(static_cast<std::uint64_t>(Time::FrameCount()));
    // Each step offsets from this one point, by no more than `amount`, so the jitter does not add
    // up to a drift.
    const Vec3 rest = GetTransform().LocalPosition();
    for (const float end = Time::Now() + duration; Time::Now() < end;) {
        GetTransform().SetLocalPosition(rest + jitter.InsideUnitSphere() * amount);
        co_await NextFrame();
    }
    GetTransform().SetLocalPosition(rest);
}

void CameraManager::SetUpCamRig() {
    pivot = CreateObject("CameraPivot");
    // The pivot must take the camera's position before becoming its parent; zeroing the local
    // position then leaves the camera where it was.
    pivot->GetTransform().SetPosition(GetTransform().Position());
    GetTransform().SetParent(&pivot->GetTransform());
    GetTransform().SetLocalPosition(Vec3(0));
    rigIsSetUp = true;
}
