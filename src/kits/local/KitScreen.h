#pragma once

#include "engine/scene/SceneObject.h"

namespace kits {

/// A widget that a kit reaches by name, and what it needs there.
struct KitWidget {
    enum class Kind { Shown, Text, Image, Button };
    std::string name;
    Kind kind = Kind::Shown;
};

/// A local kit's screen: a copy of a template under templates/kits that scene loads leave alone. Its widgets are
/// reached by name, and a name that the template lacks throws.
class KitScreen {
public:
    /// `widgets` are all that the kit reaches in the template.
    KitScreen(std::string templateName, std::vector<KitWidget> widgets = {})
        : templateName(std::move(templateName)), widgets(std::move(widgets)) {}

    /// Refuses, at its file, a template that cannot be loaded or lacks one of the widgets, so that a slip in it is
    /// found as the game starts rather than when the screen first shows.
    void Check() const;

    void Open();
    void Close();
    bool IsOpen() const { return static_cast<bool>(root); }

    void SetText(const std::string& widget, const std::string& text) const;
    void SetFill(const std::string& widget, float amount) const;
    void Show(const std::string& widget, bool shown) const;
    void OnTap(const std::string& button, std::function<void()> action) const;

private:
    engine::SceneObject& Find(const std::string& widget) const;
    std::string Path() const { return "templates/kits/" + templateName; }

    std::string templateName;
    std::vector<KitWidget> widgets;
    engine::Ref<engine::SceneObject> root;
};

} // namespace kits
