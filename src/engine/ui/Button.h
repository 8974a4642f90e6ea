#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEffect.h"

namespace engine {

/// Raises `onClick` when it is tapped. It is touched through the graphic on its object, or one below that takes
/// touches. It squashes while pressed and turns grey while it is not interactable.
class Button : public Widget, public PressHandler, public WidgetEffect {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Its own switch.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    /// It is active and enabled, and neither its own switch nor a canvas group above it forbids a tap.
    bool AcceptsTaps() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Apply(WidgetLook& look) const override;

    BoundEvent onClick;
    /// Just before `onClick`: for the tap's sound, kept apart so that clearing `onClick` leaves it alone.
    Signal<> Tapped;

protected:
    void OnDisable() override;

private:
    void SetPressed(bool down);

    bool interactable = true;
    float squash = 0.08f; ///< The share of its size that it loses while pressed.
    bool greyWhenDisabled = true;
    bool pressed = false;
    float changeTime = -1; ///< Real time of the last press or release.
};

} // namespace engine
