/*
 * Keeps the onboarding's finished flag in the settings and offers stateless helpers for animation,
 * physics and number text.
 */
#include "core/progress/Core.h"

#include "core/progress/PrefsManager.h"
#include "core/progress/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Settings.h"
#include "library/RigidbodyExt.h"

#include <algorithm>

using namespace engine;

namespace GameSystem::Core {

namespace {
constexpr char ReviewShownKey[] = "ReviewShown";
constexpr int ReviewStep = 1;
} // namespace

bool IsObDone() {
    return Settings::GetFlag(Strings::Prefs::OBDone);
}

void CompleteOb() {
    Settings::SetFlag(Strings::Prefs::OBDone);
}

void CompleteOnboarding() {
    CompleteOb();
}

void ShowAppReview() {
    // Once the onboarding is done nothing is recorded, even if the saved step still reads 1.
    if (PrefsManager::GetObStep() == ReviewStep && !IsObDone())
        Settings::SetFlag(ReviewShownKey);
}

bool HasParameter(const Animator& animator, const std::string& paramName) {
    return std::ranges::count(animator.Parameters(), paramName, &AnimatorParameter::name) > 0;
}

void ImpulseToLandOn(RigidBody& body, const Vec3& target, float period) {
    KestroLibrary::RigidbodyExt::ImpulseToLandOn(body, target, period);
}

std::string Filter2PowNumberText(int num) {
    constexpr int Thousand = 1000;
    // The division drops the remainder: 1000 stays "1000", while 1001 and 1999 both give "1k".
    // Negative numbers are written in full.
    return num <= Thousand ? std::to_string(num) : std::to_string(num / Thousand) + "k";
}

std::vector<Vec3> DrawReflectionPattern(Vec3 position, Vec3 direction, int reflectionsRemaining, float maxDistance,
                                        LayerMask mask) {
    std::vector<Vec3> hits{position};
    // At unit length, the distances along the ray are in the same units as maxDistance.
    direction = Normalized(direction);
    // The length is a budget for the whole path. With 10 to spend and a hit at 4, the next segment
    // has 6 left; if that one hits nothing it uses up all 6, which ends the loop with three
    // points.
    for (; maxDistance > 0 && reflectionsRemaining > 0; --reflectionsRemaining) {
        const Ray ray{position, direction};
        const std::optional<RayHit> hit = Physics::Raycast(ray, maxDistance, mask);
        const float length = hit ? hit->distance : maxDistance;
        if (hit)
            direction = glm::reflect(direction, hit->normal);
        position = ray.At(length);
        maxDistance -= length;
        hits.push_back(position);
    }
    return hits;
}

} // namespace GameSystem::Core
