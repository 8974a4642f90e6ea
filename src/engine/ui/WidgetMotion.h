#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEffect.h"

namespace engine {

enum class MotionKind {
    // Once, each time the widget appears.
    PopIn,   ///< Grows from nothing and overshoots.
    FadeIn,  ///< From clear.
    SlideIn, ///< From `offset`.
    // Again and again.
    Pulse,  ///< Swells by the fraction `amount`.
    Spin,   ///< One turn clockwise.
    Bob,    ///< Out to `offset` and back.
    Wiggle, ///< Shakes by `amount` degrees, then rests.
    Blink,  ///< Fades by the fraction `amount`.
    Ripple, ///< Grows from nothing while it fades away.
};
ENGINE_ENUM(MotionKind, PopIn, FadeIn, SlideIn, Pulse, Spin, Bob, Wiggle, Blink, Ripple)

/// A stock movement that brings a widget to life, in real time. It costs nothing while nothing is drawn.
class WidgetMotion final : public Widget, public WidgetEffect {
public:
    static void Describe(TypeBuilder<WidgetMotion>& type);

    void Apply(WidgetLook& look) const override;

private:
    void OnValidate() override;
    void OnEnable() override;

    MotionKind kind = MotionKind::PopIn;
    float seconds = 0.3f; ///< Of the whole movement, or of one round.
    float delay = 0;
    float amount = 0.06f;
    Vec2 offset{0};
    float startTime = 0;
};

} // namespace engine
