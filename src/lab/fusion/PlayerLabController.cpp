/*
 * Plays the lab figure's start and fusing animations, then swaps the figure for a short-lived copy
 * of a hero's prefab, which takes over its position and rotation and runs that hero's own intro
 * controller.
 */
#include "lab/fusion/PlayerLabController.h"

#include "battle/actors/Hero.h"
#include "core/config/HeroData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
constexpr float TransformSeconds = 0.5f;
constexpr float HeroScale = 0.85f;
constexpr float HeroSeconds = 5;
} // namespace

void PlayerLabController::Describe(TypeBuilder<PlayerLabController>& type) {
    type.Required("anim", &PlayerLabController::anim);
}

void PlayerLabController::OnStart() {
    anim->SetTrigger("StartLab");
}

Routine PlayerLabController::SetHero(Ref<HeroData> info) {
    anim->SetBool("Fusing", true);
    co_await Seconds(TransformSeconds);

    const Transform& figure = GetTransform();
    GetObject().SetActive(false);
    Hero& hero = Instantiate(*info->HeroPrefab(), figure.Position(), figure.Rotation());
    Transform& copy = hero.GetTransform();
    copy.SetParent(&Ref(figure.Parent())->Child(0));
    // The factor is applied after parenting, so it works on the local scale the hero has under its
    // new parent: 1 becomes 0.85.
    copy.SetLocalScale(copy.LocalScale() * HeroScale);
    Animator& animator = *hero.GetAnimator();
    animator.SetController(Content::LoadResource<AnimatorController>(info->IntroResource()));
    animator.Rebind();
    Destroy(hero.GetObject(), HeroSeconds);
}
