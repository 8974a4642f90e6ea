#pragma once

#include "engine/scene/SceneObject.h"

namespace kits {

/// A local kit's screen: a copy of a template under templates/kits that scene loads leave alone. Its widgets are
/// reached by name, and a name that the template lacks throws.
class KitScreen {
public:
    void Open(const std::string& templateName);
    void Close();
    bool IsOpen() const { return static_cast<bool>(root); }

    void SetText(const std::string& widget, const std::string& text) const;
    void SetFill(const std::string& widget, float amount) const;
    void Show(const std::string& widget, bool shown) const;
    void OnTap(const std::string& button, std::function<void()> action) const;

private:
    engine::SceneObject& Find(const std::string& widget) const;

    engine::Ref<engine::SceneObject> root;
};

} // namespace kits
