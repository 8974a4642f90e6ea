/*
 * Gives the bot a finger that taps what Sight says can be touched, after a pause like a person's.
 * Tapping and scrolling run frames of the session, so object pointers found earlier may be stale
 * afterwards. With a folder for screenshots, it also records each new screen just before the tap
 * that may leave it.
 */
#include "playtest/bot/Hand.h"

#include "core/progress/PrefsManager.h"
#include "engine/base/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr float LookSeconds = 0.7f;

} // namespace

Hand::Hand(Session& session, std::filesystem::path shotsDir)
    : session(session), shotsDir(std::move(shotsDir)), whim(session.Seed()) {}

// Skips buttons of that name that cannot be touched now, so a hidden namesake does not stand in
// the way.
SceneObject* Hand::FindButton(std::string_view name) {
    for (const Button* button : FindAll<Button>())
        if (button->ObjectName() == name && Sight::TouchPoint(button->GetObject()))
            return &button->GetObject();
    return nullptr;
}

bool Hand::Tap(SceneObject& object) {
    if (!Sight::TouchPoint(object))
        return false;
    // The object may be destroyed or move during the wait, so it is held by a reference that
    // notices, and its touch point is worked out again afterwards.
    const Ref<SceneObject> target = object;
    Wait(LookSeconds);
    const std::optional<Vec2> point = target ? Sight::TouchPoint(*target) : std::nullopt;
    if (!point)
        return false;
    RecordScreen(*target);
    session.Tap(*point);
    return true;
}

bool Hand::TapButton(std::string_view name) {
    SceneObject* button = FindButton(name);
    return button && Tap(*button);
}

// Filters first, so that the random choice falls on something that can be touched. False when
// nothing is left or the tap fails.
bool Hand::TapAnyOf(std::vector<SceneObject*> objects) {
    std::erase_if(objects, [](SceneObject* object) { return !Sight::TouchPoint(*object); });
    return !objects.empty() && Tap(*objects[static_cast<std::size_t>(whim.Range(0, static_cast<int>(objects.size())))]);
}

void Hand::ScrollTowards(const SceneObject& widget) {
    const Vec2 middle = Screen::Current().Size() / 2.0f;
    const float offset = ScreenRect(widget.Require<RectTransform>()).Center().y - middle.y;
    // One stroke covers at most a quarter of the screen's height: at 2000 pixels, a widget 700
    // from the middle gets 500. A distant one needs further calls.
    const Vec2 stroke(0, std::clamp(offset, -middle.y / 2, middle.y / 2));
    // The finger moves against the offset, dragging the content towards the middle.
    session.Drag({middle}, {middle - stroke}, 0.6f);
    Wait(0.5f);
}

void Hand::Wait(float seconds) {
    session.RunSeconds(seconds);
}

void Hand::Screenshot(const std::string& name) {
    // The running number makes the files sort in the order they were taken.
    if (!shotsDir.empty())
        session.Screenshot(shotsDir / fmt::format("{:04}-{}.png", ++shotCount, name));
}

void Hand::RecordScreen(const SceneObject& aboutToTap) {
    if (shotsDir.empty())
        return;
    // A screen is told from another by its buttons, and is new again at each headquarters.
    std::set<std::string> buttons;
    // The sorted set makes the key independent of the order in which buttons are found.
    for (const Button* button : FindAll<Button>())
        if (Sight::TouchPoint(button->GetObject()))
            buttons.insert(button->ObjectName());
    const int headquarters = GameSystem::PrefsManager::GetCurrentHQLevel();
    // The tapped object is part of the key, so the same buttons are recorded again when a
    // different one is about to be tapped.
    if (screensSeen.insert(fmt::format("{} {} {}", headquarters, aboutToTap.Name(), fmt::join(buttons, " "))).second)
        Screenshot(aboutToTap.Name());
}
