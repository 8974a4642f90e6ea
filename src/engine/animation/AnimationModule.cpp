/*
 * Registers the animation types and gives the animation phase one static function that advances
 * all the running animators together.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

void InstallAnimation(Engine& engine) {
    RegisterTypes<Animator, AnimatorController, AnimationClip>();
    engine.At(Phase::Animation, &Animator::AdvanceAll);
}

} // namespace engine
