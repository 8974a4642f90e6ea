#pragma once

#include "engine/ui/Button.h"

/// What the screens all do with their widgets.
namespace Controls {

/// Activates or deactivates the widget's object.
template <class Widget>
void Show(const engine::Ref<Widget>& widget, bool shown = true) {
    if constexpr (std::same_as<Widget, engine::SceneObject>)
        widget->SetActive(shown);
    else
        widget->GetObject().SetActive(shown);
}

template <class Widget>
void Hide(const engine::Ref<Widget>& widget) {
    Show(widget, false);
}

/// Makes `action` what a tap does for `owner`, in place of whatever it did before. Calls that content binds stay.
void OnTap(const engine::Ref<engine::Button>& button, engine::Object& owner, std::function<void()> action);

/// Tells the publisher's analytics of a press. It knows a control by `path`, whose last piece is the control's label.
void ReportPress(const std::string& path);

} // namespace Controls
