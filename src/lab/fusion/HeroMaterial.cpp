/*
 * Lets a material in the lab react to the player's choices without knowing the bench. It listens
 * for the selection events and dims itself when no hero can come of the choice and itself, or when
 * another of its own kind was taken; ResetElements brings it back. The look and size it returns to
 * are recorded in OnStart, and the catalogue entry must be set before that. Element and BodyPart
 * add typed access to this entry.
 */
#include "lab/fusion/HeroMaterial.h"

#include "core/GameEvents.h"
#include "core/audio/SimpleAudioEvent.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/HeroDatabase.h"
#include "core/config/MaterialBase.h"
#include "core/progress/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/time/Blend.h"
#include "lab/headquarters/HeroHqController.h"

#include <algorithm>

using namespace engine;
using namespace GameSystem;

namespace {
constexpr float DimmedScale = 0.25f;
constexpr float ShrinkSeconds = 1;
} // namespace

void HeroMaterial::Describe(TypeBuilder<HeroMaterial>& type) {
    type.Required("mesh", &HeroMaterial::mesh)
        .Required("blackoutMat", &HeroMaterial::blackoutMat)
        .Required("col", &HeroMaterial::col)
        .Required("baseObj", &HeroMaterial::baseObj)
        .Field("rewardSpr", &HeroMaterial::rewardSpr)
        .Field("isSpecial", &HeroMaterial::isSpecial)
        .Required("newBanner", &HeroMaterial::newBanner)
        .Required("animator", &HeroMaterial::animator)
        .Required("audioEvent", &HeroMaterial::audioEvent);
}

void HeroMaterial::OnValidate() {
    // Dissolve plays "Shake", and the bench plays "Bounce" when a material is chosen or put back.
    if (animator) {
        animator->RequireState("Bounce");
        animator->RequireState("Shake");
    }
}

void HeroMaterial::OnStart() {
    GameEvents::Receive<GameEvents::ElementSelected>().Subscribe(
        *this, [this](const GameEvents::ElementSelected& choice) { OnMaterialSelected(*choice.ElementType); });
    GameEvents::Receive<GameEvents::BodyPartSelected>().Subscribe(
        *this, [this](const GameEvents::BodyPartSelected& choice) { OnMaterialSelected(*choice.BodyPartType); });
    GameEvents::Receive<GameEvents::ResetElements>().Subscribe(*this, [this] { Reset(); });

    // The banner must be decided before the material is marked as shown, or it would never appear.
    // LabComputer reads the same mark, so a material counts as new only until it has stood in the
    // lab once.
    newBanner->SetActive(!PrefsManager::IsMaterialShown(*entry));
    PrefsManager::SetMaterialShown(*entry);
    ogSize = baseObj->LocalScale();
    ogMat = mesh->SharedMaterial();
}

// Entries are compared by address. If the eyes are chosen, another body part dims at once, the
// eyes themselves stay, and an element stays only if it makes a hero with the eyes.
void HeroMaterial::OnMaterialSelected(const MaterialBase& chosen) {
    const MaterialBase& own = *entry;
    const bool isSameKind = typeid(chosen) == typeid(own);
    if (isSameKind ? &chosen != &own : !MakesHeroWith(chosen))
        Dim();
}

// A hero counts if the current headquarters has reached its unlock type, or if the player owns it,
// whatever the headquarters.
bool HeroMaterial::MakesHeroWith(const MaterialBase& other) const {
    const HeroDatabase& heroes = *ConfigLibrary::Instance->GetConfigByType<HeroDatabase>();
    const HeadQuarterType reached = HeroHqController::CurrentHqType();
    const auto fits = [&](const Ref<HeroData>& hero) { return hero->IsMadeWith(*entry) && hero->IsMadeWith(other); };
    const auto fitsAndIsReached = [&](const Ref<HeroData>& hero) {
        return fits(hero) && hero->UnlockHqType() <= reached;
    };
    return std::ranges::any_of(heroes.AllHeroes(), fitsAndIsReached) ||
           std::ranges::any_of(heroes.GetOwnedHeroes(), fits);
}

void HeroMaterial::Dim() {
    mesh->SetSharedMaterial(blackoutMat);
    StartRoutine(LerpDownSize());
}

Routine HeroMaterial::LerpDownSize() {
    // The collider goes before the blend, so the material takes no taps during the second it
    // spends shrinking. The target is an absolute scale: from 1 it passes 0.625 at half time and
    // ends at 0.25.
    col->SetEnabled(false);
    const Vec3 start = baseObj->LocalScale();
    co_await Blend(ShrinkSeconds, [&](float t) { baseObj->SetLocalScale(Lerp(start, Vec3(DimmedScale), t)); });
}

// Ends after one frame and does not wait for the shake to finish.
Routine HeroMaterial::Dissolve() {
    animator->Play("Shake");
    co_await NextFrame();
}

void HeroMaterial::Reset() {
    // A shrink that is still running would overwrite the restored scale on its next step, so it is
    // stopped first.
    StopAllRoutines();
    baseObj->SetLocalScale(ogSize);
    mesh->SetSharedMaterial(ogMat);
    col->SetEnabled(true);
}

void Element::Describe(TypeBuilder<Element>& type) {
    type.Extends<HeroMaterial>();
}

Ref<ElementType> Element::GetElementType() const {
    // The cast relies on SetElementType being the way the entry is set, as it accepts nothing but
    // an ElementType. BodyPart follows the same rule.
    return static_cast<ElementType*>(entry.Get());
}

void Element::SetElementType(ElementType& elementType) {
    entry = elementType;
}

void BodyPart::Describe(TypeBuilder<BodyPart>& type) {
    type.Extends<HeroMaterial>();
}

Ref<BodyPartType> BodyPart::GetBodyPartType() const {
    return static_cast<BodyPartType*>(entry.Get());
}

void BodyPart::SetBodyPartType(BodyPartType& bodyPartType) {
    entry = bodyPartType;
}
