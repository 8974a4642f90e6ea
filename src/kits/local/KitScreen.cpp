#include "kits/local/KitScreen.h"

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kits {

using namespace engine;

void KitScreen::Open(const std::string& templateName) {
    Close();
    root = Instantiate(Content::Load<SceneObject>("templates/kits/" + templateName));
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
