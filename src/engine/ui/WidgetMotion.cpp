/*
 * Works out a stock animation from the clock whenever a widget is drawn. Enabling notes the start
 * time; Apply turns the time since then into progress and changes the look it is given, so nothing
 * is stored between frames.
 */
#include "engine/ui/WidgetMotion.h"

#include "engine/math/Ease.h"
#include "engine/time/Time.h"

#include <stdexcept>

namespace engine {

namespace {

/// The share of its round that a wiggle lasts, and its swings.
constexpr float WiggleShare = 0.35f;
constexpr float WiggleSwings = 3;

} // namespace

void WidgetMotion::Describe(TypeBuilder<WidgetMotion>& type) {
    type.Field("kind", &WidgetMotion::kind)
        .Field("seconds", &WidgetMotion::seconds)
        .Field("delay", &WidgetMotion::delay)
        .Field("amount", &WidgetMotion::amount)
        .Field("offset", &WidgetMotion::offset);
}

void WidgetMotion::OnValidate() {
    Widget::OnValidate();
    // Written as a negation so that NaN is refused too. Apply divides by this.
    if (!(seconds > 0))
        throw std::invalid_argument("`seconds` must be above 0");
}

void WidgetMotion::OnEnable() {
    startTime = Time::RealNow();
}

void WidgetMotion::Apply(WidgetLook& look) const {
    // Stays 0 during the delay, which holds the first pose: FadeIn is clear until it starts. With
    // a delay of 0.1 and 0.3 seconds, 0.25 after the start gives 0.5.
    const float rounds = std::max(Time::RealNow() - startTime - delay, 0.0f) / seconds;
    const float once = Clamp01(rounds);
    const float round = glm::fract(rounds);
    // Goes smoothly from 0 to 1 at mid-round and back, so that rounds join without a jump.
    const float wave = 0.5f - 0.5f * std::cos(round * 2 * Pi);
    switch (kind) {
    case MotionKind::PopIn: look.scale *= Eased(Ease::OutBack, once); break;
    case MotionKind::FadeIn: look.alpha *= once; break;
    case MotionKind::SlideIn: look.offset += offset * (1 - Eased(Ease::OutBack, once)); break;
    case MotionKind::Pulse: look.scale *= 1 + amount * wave; break;
    case MotionKind::Spin: look.degrees -= 360 * round; break;
    case MotionKind::Bob: look.offset += offset * wave; break;
    case MotionKind::Wiggle: {
        const float shaken = Clamp01(round / WiggleShare);
        // The first sine swells and fades the shaking, so it begins and ends at rest; past its
        // share, `shaken` stays at 1 and the angle at about 0.
        look.degrees += amount * std::sin(shaken * Pi) * std::sin(shaken * WiggleSwings * 2 * Pi);
        break;
    }
    case MotionKind::Blink: look.alpha *= 1 - amount * wave; break;
    case MotionKind::Ripple:
        // The square root makes the area grow evenly: a quarter through, the scale is 0.5 and the
        // alpha 0.75.
        look.scale *= std::sqrt(round);
        look.alpha *= 1 - round;
        break;
    }
}

} // namespace engine
