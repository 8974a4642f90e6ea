#pragma once

#include "support/GameTest.h"

#include "debug/OstrelDebugger.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

/// The shipped debug overlay, in an empty scene.
class DebugTest : public GameTest {
protected:
    DebugTest() {
        engine::Instantiate(engine::Content::Load<engine::SceneObject>("templates/debug/overlay"));
        RunFrames(2);
    }

    /// Opens the panel and taps a tab's button.
    void Open(const std::string& tabButton) {
        OstrelDebugger::instance->ShowDebugger();
        RunSeconds(0.4f);
        TapOn(tabButton);
        RunFrames();
    }

    void TypeInto(const std::string& entry, const std::string& keys) {
        TapOn(entry);
        engine::Input::QueueText(keys);
        RunFrames(2);
    }

    /// The texts on active objects at and below `path`, top first.
    static std::vector<std::string> Texts(const std::string& path) {
        std::vector<std::string> texts;
        for (const engine::Text* text : Named(path).GetAllInChildren<engine::Text>())
            texts.push_back(text->GetText());
        return texts;
    }
};
