/*
 * Answers what a player can see and touch by reading the live scene: active objects, screen
 * rectangles, cameras and the event system. IsShown is the base that the rest builds on, and
 * TouchPoint adds the test of what a press at that place would really hit. No result is kept
 * between calls, so an answer holds for the present frame and has to be asked for again once
 * frames have run.
 */
#include "playtest/Sight.h"

#include "engine/base/Application.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

namespace Sight {
namespace {

constexpr float FaintestAlpha = 0.05f;

// Matches from the last piece upwards, and the pieces need not be direct parents: "Menu/Close"
// fits an object at Menu/Panel/Close. Without a slash, npos + 1 wraps to 0, so the whole path is
// compared as the name.
bool MatchesPath(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1))
        return false;
    if (slash == std::string_view::npos)
        return true;
    // Tries each ancestor that could stand for the next piece, since a nearer one of the right
    // name may lack the remaining pieces above it.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (MatchesPath(*above, path.substr(0, slash)))
            return true;
    return false;
}

bool IsOnScreen(const Vec2& point) {
    return Rect{{0, 0}, Screen::Current().Size()}.Contains(point);
}

std::optional<Vec2> WorldTouchPoint(SceneObject& object) {
    const Collider* collider = object.GetInChildren<Collider>();
    if (!collider || !collider->IsActiveAndEnabled())
        return std::nullopt;
    const std::vector<Camera*> cameras = Camera::All();
    // Goes from the last camera back to the first, and the first one that has the point in view
    // decides: if a widget would take the press there, no other camera is tried.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Vec3 point = (*camera)->WorldToScreen(collider->GetTransform().TransformPoint(collider->Center()));
        if (point.z > 0 && point.z < (*camera)->FarClip() && IsOnScreen(point))
            return EventSystem::PressTarget(point) ? std::nullopt : std::optional<Vec2>(point);
    }
    return std::nullopt;
}

} // namespace

bool IsShown(const SceneObject& object) {
    // Objects without a RectTransform belong to the world, and for them being active is enough;
    // whether a camera sees them is left to WorldTouchPoint.
    const auto* rect = object.Get<RectTransform>();
    if (!object.IsActive() || !rect)
        return object.IsActive();
    // Starts at the object itself, because a disabled canvas or a faded group at any level up to
    // the root hides it.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const auto* canvas = at->Get<Canvas>();
        const auto* group = at->Get<CanvasGroup>();
        if ((canvas && !canvas->IsEnabled()) || (group && group->Alpha() < FaintestAlpha))
            return false;
    }
    // The comparisons are strict, so a widget whose edge merely meets the border of the screen
    // does not count as shown.
    const Rect area = ScreenRect(*rect);
    return glm::all(glm::lessThan(area.min, Screen::Current().Size())) &&
           glm::all(glm::greaterThan(area.Max(), Vec2(0)));
}

std::vector<SceneObject*> FindShown(std::string_view path) {
    std::vector<SceneObject*> found = ActiveObjects();
    std::erase_if(found,
                  [path](const SceneObject* object) { return !MatchesPath(*object, path) || !IsShown(*object); });
    return found;
}

bool ShowsText(std::string_view text) {
    for (const Text* caption : FindAll<Text>())
        if (caption->IsEnabled() && caption->GetText().find(text) != std::string::npos && IsShown(caption->GetObject()))
            return true;
    return false;
}

std::optional<Vec2> TouchPoint(SceneObject& object) {
    if (!IsShown(object))
        return std::nullopt;
    const auto* rect = object.Get<RectTransform>();
    if (!rect)
        return WorldTouchPoint(object);
    const Vec2 point = ScreenRect(*rect).Center();
    // A press may land on a relative in the hierarchy, such as a caption inside a button, so a
    // target above or below the object counts as reaching it. Anything else there covers it.
    const SceneObject* target = IsOnScreen(point) ? EventSystem::PressTarget(point) : nullptr;
    if (!target || !(rect->IsBelow(target->GetTransform()) || target->GetTransform().IsBelow(*rect)))
        return std::nullopt;
    const auto* button = target->Get<Button>();
    return button && !button->AcceptsTaps() ? std::nullopt : std::optional(point);
}

std::string Describe() {
    std::string lines;
    for (const Text* caption : FindAll<Text>())
        if (!caption->GetText().empty() && IsShown(caption->GetObject()))
            lines += fmt::format("  text    \"{}\"\n", caption->GetText());
    // Captions need just to be shown, but a button must also have a touch point, so covered and
    // disabled buttons are left out.
    for (const Button* button : FindAll<Button>())
        if (TouchPoint(button->GetObject()))
            lines += fmt::format("  button  {}\n", button->GetObject().Path());
    return lines;
}

} // namespace Sight
