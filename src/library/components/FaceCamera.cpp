/*
 * Looks up the main camera once at the start, then aims the target at its position every frame.
 */
#include "library/components/FaceCamera.h"

#include "engine/render/Camera.h"

using namespace engine;

namespace KestroLibrary {

void FaceCamera::Describe(TypeBuilder<FaceCamera>& type) {
    type.Field("initialRotation", &FaceCamera::initialRotation)
        .Required("target", &FaceCamera::target)
        .Field("playerCamera", &FaceCamera::playerCamera);
}

void FaceCamera::OnStart() {
    // Replaces whatever the field was loaded with. Without a camera, OnFrame leaves the target as
    // it is.
    playerCamera = Camera::Main();
    GetTransform().SetEulerAngles(initialRotation);
}

void FaceCamera::OnFrame() {
    if (playerCamera)
        target->LookAt(playerCamera->GetTransform().Position());
}

} // namespace KestroLibrary
