/*
 * Keeps a three-part vector in step with its text entries. Init fills both sides, and each later
 * edit goes through Read, which updates one coordinate and leaves the other two as they were.
 */
#include "debug/members/Vector3UI.h"

#include "debug/DebugText.h"
#include "engine/ui/TextEntry.h"

#include <fmt/format.h>

using namespace engine;

void Vector3UI::Describe(TypeBuilder<Vector3UI>& type) {
    type.Required("x", &Vector3UI::x)
        .Required("y", &Vector3UI::y)
        .Required("z", &Vector3UI::z)
        .Field("onSomethingChanged", &Vector3UI::onSomethingChanged)
        .Operation("OnChangedX", &Vector3UI::OnChangedX)
        .Operation("OnChangedY", &Vector3UI::OnChangedY)
        .Operation("OnChangedZ", &Vector3UI::OnChangedZ);
}

// The text is set silently, so filling the entries raises no change while the vector is being
// shown.
void Vector3UI::Init(float firstX, float firstY, float firstZ) {
    value = {firstX, firstY, firstZ};
    x->SetTextSilently(fmt::to_string(value.x));
    y->SetTextSilently(fmt::to_string(value.y));
    z->SetTextSilently(fmt::to_string(value.z));
}

void Vector3UI::OnChangedX() {
    Read(*x, value.x);
}

void Vector3UI::OnChangedY() {
    Read(*y, value.y);
}

void Vector3UI::OnChangedZ() {
    Read(*z, value.z);
}

// The coordinate is written before the event is raised, so listeners that call Value see the edit.
void Vector3UI::Read(const TextEntry& entry, float& coordinate) {
    coordinate = Ostrel::ParseFloat(entry.GetText());
    onSomethingChanged.Invoke();
}
