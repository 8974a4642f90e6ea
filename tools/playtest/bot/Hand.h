#pragma once

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>
#include <set>

class Session;

/// Taps as a person does: only what can be reached, and after a look at the screen. With a folder for them, it keeps
/// a screenshot of each screen it has not seen before.
class Hand {
public:
    Hand(Session& session, std::filesystem::path shotsDir);

    /// The first button of that name that a touch would reach, or null.
    static engine::SceneObject* FindButton(std::string_view name);

    /// Each is false when there is nothing to reach.
    bool Tap(engine::SceneObject& object);
    bool TapButton(std::string_view name);
    bool TapAnyOf(std::vector<engine::SceneObject*> objects);
    /// Drags the list that holds the widget, to bring it nearer the middle of the screen.
    void ScrollTowards(const engine::SceneObject& widget);

    void Wait(float seconds);
    void Screenshot(const std::string& name);

private:
    void RecordScreen(const engine::SceneObject& aboutToTap);

    Session& session;
    std::filesystem::path shotsDir;
    engine::Generator whim; ///< Its own, so that its choices take nothing from the game's chance.
    std::set<std::string> screensSeen;
    int shotCount = 0;
};
