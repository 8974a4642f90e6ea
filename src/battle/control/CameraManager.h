#pragma once

#include "engine/scene/Transform.h"

namespace engine {
class Camera;
}

enum class CameraShakeType { ExtraLight = 0, Light = 1, Medium = 2, Heavy = 3 };
ENGINE_ENUM(CameraShakeType, ExtraLight, Light, Medium, Heavy)

/// The battle camera. Late in each frame it follows a target's pose, or only turns to look at it; and it shakes.
/// A stiffness is the share of the remaining way covered in a second.
class CameraManager final : public engine::Component {
public:
    static inline engine::Ref<CameraManager> Instance;

    static void Describe(engine::TypeBuilder<CameraManager>& type);

    /// With none the camera stands still.
    void SetTarget(engine::Ref<engine::Transform> newTarget);
    void SetTarget(engine::Ref<engine::Transform> newTarget, float posLerpStiff, float rotLerpStiff);
    /// Blends from the present pose over `period` seconds, then stays on the target until the transition is off.
    void SetTarget(engine::Ref<engine::Transform> newTarget, float period);
    void Shake(CameraShakeType type);
    void Shake(float duration, float amount);
    /// Puts the camera under a pivot object of its own.
    void SetUpCamRig();

    engine::Ref<engine::Transform> Target() const { return target; }
    engine::Ref<engine::Camera> Cam() const { return cam; }
    /// In the target's frame.
    const engine::Vec3& Offset() const { return offset; }
    void SetOffset(const engine::Vec3& value) { offset = value; }
    bool LookAtMode() const { return lookAtMode; }
    void SetLookAtMode(bool on);
    float LookAtLerpStiffness() const { return lookAtLerpStiffness; }
    void SetLookAtLerpStiffness(float value) { lookAtLerpStiffness = value; }
    bool LockRotation() const { return lockRotation; }
    void SetLockRotation(bool value) { lockRotation = value; }
    bool UsePosLerp() const { return usePosLerp; }
    void SetUsePosLerp(bool value) { usePosLerp = value; }
    bool UseRotLerp() const { return useRotLerp; }
    void SetUseRotLerp(bool value) { useRotLerp = value; }
    float PositionLerpStiffness() const { return posLerpStiffness; }
    void SetPositionLerpStiffness(float value) { posLerpStiffness = value; }
    float RotationLerpStiffness() const { return rotationLerpStiffness; }
    void SetRotationLerpStiffness(float value) { rotationLerpStiffness = value; }

    bool UseTransitionLerp() const { return useTransitionLerp; }
    void SetUseTransitionLerp(bool on);
    engine::Ref<engine::Transform> LerpStart() const { return lerpStart; }
    /// Captures its present pose.
    void SetLerpStart(engine::Transform& start);
    float SmoothLerpPeriod() const { return lerpPeriod; }
    void SetSmoothLerpPeriod(float seconds) { lerpPeriod = seconds; }
    float LerpElapsed() const { return lerpElapsed; }
    bool IsLerpDone() const;

    bool RigIsSetUp() const { return rigIsSetUp; }
    /// These three leave the offset out of account.
    float DistanceFromTarget() const { return distanceFromTarget; }
    bool IsOnTarget() const { return isOnTarget; }
    bool IsLookingAtTarget() const { return isLookingAtTarget; }

private:
    void OnCreate() override;
    void OnStart() override { isOnTarget = false; }
    void OnLateFrame() override;

    void TurnToTarget();
    void Follow();
    float BlendFactor(float stiffness) const;
    engine::Routine ShakeRoutine(float duration, float amount) const;

    engine::Ref<engine::Transform> target;
    bool lookAtMode = false;
    float lookAtLerpStiffness = 0.5f;
    bool usePosLerp = true;
    float posLerpStiffness = 2;
    engine::Vec3 offset{0};
    bool useRotLerp = true;
    bool lockRotation = false;
    float rotationLerpStiffness = 2;

    engine::Ref<engine::Camera> cam;
    bool isOnTarget = false;
    float distanceFromTarget = 0;
    bool isLookingAtTarget = false;
    float angleDiffLook = 0;
    bool useTransitionLerp = false;
    engine::Ref<engine::Transform> lerpStart;
    engine::Vec3 lerpStartPos{0};
    engine::Quat lerpStartRot = engine::NoRotation;
    float lerpElapsed = 0;
    float lerpPeriod = 0;
    engine::RoutineHandle shakeRoutine;
    bool rigIsSetUp = false;
    engine::Ref<engine::SceneObject> pivot;
};
