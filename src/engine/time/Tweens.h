#pragma once

#include "engine/math/Ease.h"
#include "engine/scene/Transform.h"

/// Takes a property from its present value to another. A tween runs in real time, also while its target is inactive.
/// A new one for the same property replaces the old, which then never completes; nor does one whose target is
/// destroyed.
namespace engine::Tweens {

struct Options {
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;
};

namespace detail {
enum class Property { Position, Scale, Alpha };
/// `apply` gets the eased share of the way, and last exactly 1.
void Start(Object& target, Property property, float seconds, Options options, std::function<void(float)> apply);
} // namespace detail

/// The local position.
void Move(Transform& target, const Vec3& to, float seconds, Options options = {});
void Scale(Transform& target, const Vec3& to, float seconds, Options options = {});

/// For whatever has an alpha, such as a canvas group.
template <class Target>
void Fade(Target& target, float to, float seconds, Options options = {}) {
    detail::Start(target, detail::Property::Alpha, seconds, std::move(options),
                  [&target, from = target.Alpha(), to](float share) { target.SetAlpha(glm::mix(from, to, share)); });
}

/// Leaves the target where it is.
void Stop(const Object& target);

} // namespace engine::Tweens
