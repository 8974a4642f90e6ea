/*
 * Turns pointer callbacks into taps and a squash. The callbacks record only whether the button is
 * down and when that last changed, and Apply works the look out from the time since then.
 */
#include "engine/ui/Button.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.3f;
/// A pressed button loses less width than height, as something soft would.
const Vec2 SquashShape{0.6f, 1.2f};
} // namespace

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::interactable)
        .Field("squash", &Button::squash)
        .Field("greyWhenDisabled", &Button::greyWhenDisabled)
        .Field("onClick", &Button::onClick);
}

bool Button::AcceptsTaps() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

void Button::OnPointerDown(const PointerEvent&) {
    SetPressed(AcceptsTaps());
}

void Button::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerExit(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    // Asked again, since the button may have been disarmed since the press.
    if (!AcceptsTaps())
        return;
    Tapped.Raise();
    onClick.Invoke();
}

void Button::OnDisable() {
    pressed = false;
    // At least a second back, longer than a release lasts, so the button is at rest when it is
    // enabled again.
    changeTime = -1;
}

void Button::SetPressed(bool down) {
    // An up that follows an exit changes nothing, so it does not restart the swing.
    if (pressed != down)
        changeTime = Time::RealNow();
    pressed = down;
}

void Button::Apply(WidgetLook& look) const {
    const float elapsed = Time::RealNow() - changeTime;
    // Released, it swings past its rest and settles.
    const float settled = Clamp01(elapsed / ReleaseSeconds);
    // The cosine turns negative after a fifth of the release. At two fifths the depth is -0.6, so
    // with a squash of 0.08 the height reaches about 1.058.
    const float depth = pressed ? Clamp01(elapsed / PressSeconds) : (1 - settled) * std::cos(settled * 2.5f * Pi);
    look.scale *= Vec2(1) - SquashShape * squash * depth;
    if (!interactable && greyWhenDisabled)
        look.grey = 1;
}

} // namespace engine
