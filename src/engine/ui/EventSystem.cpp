/*
 * Finds what lies under the pointer and turns its presses, moves and releases into handler calls.
 * Dispatch feeds a single Gesture, which picks its press and drag targets when the pointer comes
 * down and keeps to them until it comes up. Targets come from Cast, which walks the canvases and
 * applies the same hit test to each graphic.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Application.h"
#include "engine/base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/WidgetWalk.h"

#include <algorithm>

namespace engine::EventSystem {

namespace {

/// How far the pointer moves before a drag begins, as a share of the screen's height.
constexpr float DragThreshold = 0.012f;

template <class Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component.get());
    });
}

// The object itself counts. Null in gives null out, so a touch on nothing needs no check.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !Handles<Handler>(*object))
        object = object->Parent();
    return object;
}

// An empty reference sends nothing, which lets Gesture call this without testing its targets.
template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    // A handler may add and remove components, or destroy the object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        // Asked just before each call, so a component that an earlier handler switched off is
        // skipped.
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsActiveAndEnabled())
            Guarded(component, [&] { (handler->*callback)(event); });
    }
}

bool IsHit(const Graphic& graphic, const WidgetState& state, const Vec2& point) {
    const SceneObject& object = graphic.GetObject();
    // A graphic that takes no touches still counts if its own object handles presses or drags. The
    // geometry is tested last, after the cheaper refusals.
    return state.takesTouches && (!state.clip || state.clip->Contains(point)) &&
           (graphic.TakesTouches() || Handles<PressHandler>(object) || Handles<DragHandler>(object)) &&
           ContainsScreenPoint(graphic.GetRect(), point);
}

/// The pointer, from coming down to coming up.
class Gesture {
public:
    void Begin(const Vec2& position) {
        SceneObject* touched = TopMost(position);
        // The third value is the press position, from which the drag threshold is measured.
        event = {position, Vec2(0), position};
        pressed = NearestWith<PressHandler>(touched);
        dragged = NearestWith<DragHandler>(touched);
        dragging = false;
        inside = true;
        Send(pressed, &PressHandler::OnPointerDown, event);
    }

    void Move(const Vec2& position) {
        event.delta = position - event.position;
        event.position = position;
        if (event.delta == Vec2(0))
            return;
        // Leaving is reported once a press: coming back does not set `inside` again, though a
        // release over the target still clicks.
        if (pressed && inside && !ContainsPointer(*pressed)) {
            inside = false;
            Send(pressed, &PressHandler::OnPointerExit, event);
        }
        // On a screen 2000 pixels high this is 24 pixels, measured from the press and not from the
        // last move.
        const float threshold = DragThreshold * Screen::Current().Size().y;
        if (dragged && !dragging && glm::distance(position, event.pressPosition) > threshold)
            BeginDrag();
        if (dragging)
            Send(dragged, &DragHandler::OnDrag, event);
    }

    void End() {
        // Decided before the up is sent, since its handler may move or hide the target.
        const bool clicked = pressed && pressed == PressTarget(event.position);
        Send(pressed, &PressHandler::OnPointerUp, event);
        if (clicked)
            Send(pressed, &PressHandler::OnPointerClick, event);
        if (dragging)
            Send(dragged, &DragHandler::OnEndDrag, event);
        *this = {};
    }

private:
    /// Its own rectangle answers most moves without a cast.
    bool ContainsPointer(const SceneObject& object) const {
        const auto* rect = object.Get<RectTransform>();
        // The cast also finds graphics below the object that reach outside its rectangle.
        return (rect && ContainsScreenPoint(*rect, event.position)) || PressTarget(event.position) == &object;
    }

    void BeginDrag() {
        dragging = true;
        // When a list around a button takes over the drag, the button gets its up now and is
        // forgotten, so End sends it no click. An object that handles both keeps its press.
        if (pressed != dragged) {
            Send(pressed, &PressHandler::OnPointerUp, event);
            pressed = nullptr;
        }
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }

    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool dragging = false;
    bool inside = false;
};

} // namespace

std::vector<SceneObject*> Cast(const Vec2& screenPoint) {
    std::vector<SceneObject*> hits;
    for (const Canvas* canvas : Canvas::Sorted()) {
        if (canvas->Mode() == CanvasMode::World)
            continue;
        WalkGraphics(*canvas, [&](const Graphic& graphic, const WidgetState& state) {
            if (IsHit(graphic, state, screenPoint))
                hits.push_back(&graphic.GetObject());
        });
    }
    // The canvases come bottom first, so reversing puts the topmost hit in front, where TopMost
    // looks.
    std::ranges::reverse(hits);
    return hits;
}

SceneObject* TopMost(const Vec2& screenPoint) {
    const std::vector<SceneObject*> hits = Cast(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

SceneObject* PressTarget(const Vec2& screenPoint) {
    return NearestWith<PressHandler>(TopMost(screenPoint));
}

void Dispatch() {
    Gesture& gesture = PerRun<Gesture>();
    if (Input::PointerDown()) {
        // Closes a gesture whose release never arrived. After a normal end the gesture is empty,
        // and this sends nothing.
        gesture.End();
        gesture.Begin(Input::PointerPosition());
    } else if (Input::PointerUp()) {
        // Brings the gesture to the release point first, so that End judges the click there and a
        // last exit or drag is still sent.
        gesture.Move(Input::PointerPosition());
        gesture.End();
    } else if (Input::PointerHeld()) {
        gesture.Move(Input::PointerPosition());
    }
}

} // namespace engine::EventSystem
