/*
 * Keeps a two-part vector in step with its text entries. Init fills both sides, and each later
 * edit goes through Read, which parses one entry and then raises the event.
 */
#include "debug/members/Vector2UI.h"

#include "debug/DebugText.h"
#include "engine/ui/TextEntry.h"

#include <fmt/format.h>

using namespace engine;

void Vector2UI::Describe(TypeBuilder<Vector2UI>& type) {
    type.Required("x", &Vector2UI::x)
        .Required("y", &Vector2UI::y)
        .Field("onSomethingChanged", &Vector2UI::onSomethingChanged)
        .Operation("OnChangedX", &Vector2UI::OnChangedX)
        .Operation("OnChangedY", &Vector2UI::OnChangedY);
}

// The text is set silently, so filling the entries does not count as an edit.
void Vector2UI::Init(float firstX, float firstY) {
    value = {firstX, firstY};
    x->SetTextSilently(fmt::to_string(value.x));
    y->SetTextSilently(fmt::to_string(value.y));
}

void Vector2UI::OnChangedX() {
    Read(*x, value.x);
}

void Vector2UI::OnChangedY() {
    Read(*y, value.y);
}

void Vector2UI::Read(const TextEntry& entry, float& coordinate) {
    // Stored before the event, so a listener that asks for Value gets the new number.
    coordinate = Ostrel::ParseFloat(entry.GetText());
    onSomethingChanged.Invoke();
}
