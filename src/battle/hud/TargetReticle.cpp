#include "battle/hud/TargetReticle.h"

#include "battle/actors/Enemy.h"
#include "battle/hud/CanvasPoint.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
/// Canvas units by which the mark rides higher on an enemy that walks.
constexpr float WalkerLift = 250;
} // namespace

void TargetReticle::Describe(TypeBuilder<TargetReticle>& type) {
    type.Required("reticleImg", &TargetReticle::reticleImg)
        .Required("canvas", &TargetReticle::canvas)
        .Order(AfterCameraOrder);
}

void TargetReticle::SetTarget(Transform* newTarget) {
    // Hidden first, so that the mark's entrance plays again for each target.
    reticleImg->GetObject().SetActive(false);
    target = newTarget;
    if (target)
        reticleImg->GetObject().SetActive(true);
}

void TargetReticle::OnLateFrame() {
    const Camera* camera = target ? Camera::Main() : nullptr;
    if (!camera)
        return reticleImg->GetObject().SetActive(false);
    const Enemy* enemy = target->Get<Enemy>();
    const Vec2 lift(0, enemy && enemy->AgentSpeed() > 0 ? WalkerLift : 0);
    reticleImg->GetTransform().SetLocalPosition({CanvasPoint(*camera, *canvas, target->Position()) + lift, 0});
}
