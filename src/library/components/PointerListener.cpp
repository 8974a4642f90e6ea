/*
 * Raises bindable events around a button's own pointer handling. An accepted press sets clicked,
 * and the release or exit that ends it invokes onPointerExit and clears the flag.
 */
#include "library/components/PointerListener.h"

using namespace engine;

namespace KestroLibrary {

void PointerListener::Describe(TypeBuilder<PointerListener>& type) {
    type.Extends<Button>()
        .Field("onPointerDown", &PointerListener::onPointerDown)
        .Field("onPointerUp", &PointerListener::onPointerUp)
        .Field("onPointerExit", &PointerListener::onPointerExit)
        .Field("clicked", &PointerListener::clicked);
}

void PointerListener::OnPointerDown(const PointerEvent& event) {
    if (IsInteractable()) {
        onPointerDown.Invoke();
        clicked = true;
    } else {
        // A refused press invokes onPointerExit without any onPointerDown before it.
        EndPress();
    }
    Button::OnPointerDown(event);
}

void PointerListener::OnPointerUp(const PointerEvent& event) {
    // Once the pointer has left, clicked is false, so a later release invokes neither event here.
    if (clicked) {
        onPointerUp.Invoke();
        EndPress();
    }
    Button::OnPointerUp(event);
}

void PointerListener::OnPointerExit(const PointerEvent& event) {
    if (clicked)
        EndPress();
    Button::OnPointerExit(event);
}

void PointerListener::EndPress() {
    onPointerExit.Invoke();
    clicked = false;
}

} // namespace KestroLibrary
