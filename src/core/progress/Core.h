#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class RigidBody;
} // namespace engine

/// The state of the onboarding, and small helpers of the whole game.
namespace GameSystem::Core {

bool IsObDone();
void CompleteOb();
void CompleteOnboarding();
/// Records that the moment to ask for a review was reached: the end of a battle at the onboarding's step 1.
void ShowAppReview();

bool HasParameter(const engine::Animator& animator, const std::string& paramName);
/// Throws the body so that it comes down on `target` after `period` seconds.
void ImpulseToLandOn(engine::RigidBody& body, const engine::Vec3& target, float period);
/// Above 1000, whole thousands with a "k": 25999 gives "25k".
std::string Filter2PowNumberText(int num);
/// The start and the end of each segment of a ray that bounces off colliders. Only the way that
/// `direction` points counts, not its length.
std::vector<engine::Vec3> DrawReflectionPattern(engine::Vec3 position, engine::Vec3 direction, int reflectionsRemaining,
                                                float maxDistance, engine::LayerMask mask);

} // namespace GameSystem::Core
