/*
 * Runs each tween as a timer that repeats every frame, with a record in a shared list found by
 * target and property. Start ends the old record before adding its own, and the step feeds eased
 * shares to `apply` until the time is up.
 */
#include "engine/time/Tweens.h"

#include "engine/base/PerRun.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace engine::Tweens {

namespace {
struct Tween {
    Ref<Object> target;
    detail::Property property;
    Subscription timer;
};

std::vector<Tween>& Running() {
    return PerRun<std::vector<Tween>>();
}

// Without `only`, every property of the target matches. Records whose timers ended in some other
// way are dropped in the same pass.
void Stop(const Object& target, std::optional<detail::Property> only) {
    std::erase_if(Running(), [&](const Tween& tween) {
        if (tween.target == &target && tween.property == only.value_or(tween.property))
            tween.timer.Dispose();
        return !tween.timer.IsActive();
    });
}
} // namespace

void detail::Start(Object& target, Property property, float seconds, Options options,
                   std::function<void(float)> apply) {
    Stop(target, property);
    // The count lies behind a pointer because the lambda cannot change its own captures.
    const auto step = [=, &target, elapsed = std::make_shared<float>(0)] {
        *elapsed += Time::RealDelta();
        // False at once for a duration of 0, so the division never meets a zero.
        if (*elapsed < seconds) {
            apply(Eased(options.ease, *elapsed / seconds));
            return;
        }
        apply(1);
        // Before `onComplete`, which may start a new tween of this property that must not be
        // stopped here.
        Stop(target, property);
        if (options.onComplete)
            options.onComplete();
    };
    Running().push_back({target, property, Timers::EveryFrames(target, 1, step)});
}

void Move(Transform& target, const Vec3& to, float seconds, Options options) {
    detail::Start(target, detail::Property::Position, seconds, std::move(options),
                  [&target, from = target.LocalPosition(), to](float share) {
                      target.SetLocalPosition(glm::mix(from, to, share));
                  });
}

void Scale(Transform& target, const Vec3& to, float seconds, Options options) {
    detail::Start(
        target, detail::Property::Scale, seconds, std::move(options),
        [&target, from = target.LocalScale(), to](float share) { target.SetLocalScale(glm::mix(from, to, share)); });
}

void Stop(const Object& target) {
    Stop(target, std::nullopt);
}

} // namespace engine::Tweens
