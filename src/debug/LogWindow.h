#pragma once

#include "debug/LogInbox.h"
#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
class Text;
} // namespace engine

/// A plain scrolling list of the latest log lines. It outlives the scenes, so it has heard the start-up.
class LogWindow final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LogWindow>& type);

    static inline engine::Ref<LogWindow> Instance;

    void ShowWindow();
    void HideWindow();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Refresh() const;

    engine::Ref<engine::SceneObject> window;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::ScrollView> scrollView;
    LogInbox inbox;
    std::vector<std::string> lines;
};
