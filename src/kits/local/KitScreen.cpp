/*
 * Makes a live copy of a template, keeps it across scene loads and drives its widgets by name.
 * Open must come before any call that changes a widget or wires a button, since these look it up
 * in the copy. Check works on the template itself, so it needs no open screen.
 */
#include "kits/local/KitScreen.h"

#include "engine/content/Content.h"
#include "engine/content/ContentFolder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace kits {

using namespace engine;

void KitScreen::Check() const {
    SceneObject& screen = Content::Load<SceneObject>(Path());
    for (const auto& [name, kind] : widgets) {
        const SceneObject* widget = screen.Find(name);
        // The first test that fits wins, so a missing widget is ruled out before the component
        // tests go through the pointer. A Shown widget needs only to exist.
        const char* lacking = !widget                                                     ? "no widget named"
                              : kind == KitWidget::Kind::Text && !widget->Get<Text>()     ? "no Text on"
                              : kind == KitWidget::Kind::Image && !widget->Get<Image>()   ? "no Image on"
                              : kind == KitWidget::Kind::Button && !widget->Get<Button>() ? "no Button on"
                                                                                          : nullptr;
        if (lacking)
            ContentFolder::Current().Find(Path())->body.Fail(
                fmt::format("{} has {} {}, which the local kits reach", Path(), lacking, name));
    }
}

void KitScreen::Open() {
    // A screen that is already open is replaced by a fresh copy, so texts and taps set on the old
    // one have to be set again.
    Close();
    root = Instantiate(Content::Load<SceneObject>(Path()));
    KeepAcrossScenes(*root);
}

void KitScreen::Close() {
    if (root)
        DestroyImmediate(*root);
}

void KitScreen::SetText(const std::string& widget, const std::string& text) const {
    Find(widget).Require<Text>().SetText(text);
}

void KitScreen::SetFill(const std::string& widget, float amount) const {
    Find(widget).Require<Image>().SetFillAmount(amount);
}

void KitScreen::Show(const std::string& widget, bool shown) const {
    Find(widget).SetActive(shown);
}

void KitScreen::OnTap(const std::string& button, std::function<void()> action) const {
    Find(button).Require<Button>().onClick.Subscribe(*root, std::move(action));
}

SceneObject& KitScreen::Find(const std::string& widget) const {
    SceneObject* found = root->Find(widget);
    if (!found)
        throw ContentError(root->Path() + " has no widget named " + widget);
    return *found;
}

} // namespace kits
