/*
 * Shows toasts from a fixed pool of items, which are the manager's own children. OnStart queues
 * them, ShowToast takes the one that has waited longest, and the item comes back through Recycle
 * when its animation ends.
 */
#include "debug/UIToastManager.h"

#include "debug/UIToastItem.h"
#include "engine/base/Application.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
constexpr float HeightShare = 0.25f;
} // namespace

void UIToastManager::Describe(TypeBuilder<UIToastManager>& type) {
    type.ClassField("I", I).Operation("ShowToast", &UIToastManager::ShowToast);
}

void UIToastManager::ShowToast(const std::string& content, float time) {
    UIToastItem* item = GetItem();
    // With all items in use, the new toast is dropped rather than queued.
    if (!item)
        return;
    const Screen& screen = Screen::Current();
    // Centered across the screen at a quarter of its height: y = 200 on a screen 800 high.
    item->GetTransform().SetPosition(Vec3(screen.width / 2, screen.Size().y * HeightShare, 0));
    // The largest index asks for the last place among the siblings, after toasts shown earlier.
    item->GetTransform().SetSiblingIndex(std::numeric_limits<int>::max());
    item->Show(content, time);
}

UIToastItem* UIToastManager::GetItem() {
    if (poolObj.empty())
        return nullptr;
    UIToastItem* item = poolObj.front().Get();
    poolObj.pop();
    return item;
}

// Call it once for each use: an item queued twice could be handed to two toasts at once.
void UIToastManager::Recycle(UIToastItem& item) {
    poolObj.emplace(item);
}

void UIToastManager::OnCreate() {
    I = this;
    KeepAcrossScenes(GetObject());
}

void UIToastManager::OnStart() {
    for (UIToastItem* item : GetObject().GetAllInChildren<UIToastItem>())
        Recycle(*item);
}
