/*
 * Shows a headquarters piece once its track reaches a level, and can raise it step by step with
 * later levels. Init sets the height from the saved level and subscribes to upgrades; CheckActive
 * sets the visibility. A hidden piece has to receive the event too, since that is how it appears.
 */
#include "lab/headquarters/Upgradable.h"

#include "core/progress/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "library/Vector.h"

using namespace engine;
using namespace GameSystem;
using KestroLibrary::Vector::WithY;

namespace {
constexpr float EffectSeconds = 3;
} // namespace

void Upgradable::Describe(TypeBuilder<Upgradable>& type) {
    type.Required("hqType", &Upgradable::hqType)
        .Required("hqUpgradeType", &Upgradable::hqUpgradeType)
        .Field("turnOnAt", &Upgradable::turnOnAt)
        .Field("spawnVfxPrefab", &Upgradable::spawnVfxPrefab)
        .Field("vfxYoffset", &Upgradable::vfxYoffset)
        .Field("moveUp", &Upgradable::moveUp)
        .Field("maxMoveLevel", &Upgradable::maxMoveLevel)
        .Field("moveOffset", &Upgradable::moveOffset);
}

void Upgradable::OnCreate() {
    anim = Get<Animator>();
}

void Upgradable::Init() {
    GameEvents::Receive<GameEvents::UpgradeHQ>().Subscribe(
        *this, [this](const GameEvents::UpgradeHQ& upgrade) { OnUpgrade(upgrade); });
    RiseTo(PrefsManager::GetHQUpgradeLevel(hqType, hqUpgradeType));
}

void Upgradable::CheckActive() {
    GetObject().SetActive(PrefsManager::GetHQUpgradeLevel(hqType, hqUpgradeType) >= turnOnAt);
}

void Upgradable::OnUpgrade(const GameEvents::UpgradeHQ& upgrade) {
    if (upgrade.HqType != hqType || upgrade.HqUpgradeType != hqUpgradeType)
        return;
    // Noted before CheckActive changes it, so the entrance plays only when the piece was hidden
    // until now.
    const bool wasActive = GetObject().IsActiveSelf();
    // This reads the saved level, not the event's, and relies on UpgradeButton saving before it
    // publishes.
    CheckActive();
    RiseTo(upgrade.level);
    if (upgrade.level >= turnOnAt && !wasActive && spawnVfxPrefab)
        PlayEntrance();
}

void Upgradable::RiseTo(int level) {
    if (!moveUp)
        return;
    // With turnOnAt 2 and maxMoveLevel 5, level 4 gives 2 steps, level 7 stops at 3 and level 1
    // gives 0.
    const int steps = std::max(0, std::min(level, maxMoveLevel) - turnOnAt);
    GetTransform().SetLocalPosition(WithY(GetTransform().LocalPosition(), moveOffset * static_cast<float>(steps)));
}

void Upgradable::PlayEntrance() {
    const Transform& piece = GetTransform();
    Destroy(Instantiate(*spawnVfxPrefab, WithY(piece.Position(), vfxYoffset), piece.Rotation()), EffectSeconds);
    if (anim)
        anim->SetTrigger("BounceIn");
}
