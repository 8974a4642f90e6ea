#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class ScrollView;
class Text;
} // namespace engine

namespace Ostrel {

/// The window that pops in over the console to show a stack trace.
class TraceLog final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TraceLog>& type);

    void ShowTraceLog(const std::string& trace);
    void HideTraceLog();

private:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::SceneObject> main;
    engine::Ref<engine::CanvasGroup> background;
};

} // namespace Ostrel
