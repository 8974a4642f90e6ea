#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class OstrelDebugger;

namespace Ostrel {

/// The banner that slides in for an error while the console is out of view. A tap opens the console.
class ErrorNotification final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ErrorNotification>& type);

    void ShowError(const std::string& errorTxt) const;
    void HideError() const;
    void ClickError() const;

private:
    void OnStart() override;

    engine::Ref<OstrelDebugger> ostrelDebugger;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Text> text;
};

} // namespace Ostrel
