#pragma once

#include "engine/scene/Component.h"

#include <queue>

class UIToastItem;

/// Shows short messages low on the screen, on a fixed pool of the labels below it. It outlives the scenes.
class UIToastManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIToastManager>& type);

    static inline engine::Ref<UIToastManager> I;

    /// `time` is the game time that it stays fully shown. Without a free label it is dropped.
    void ShowToast(const std::string& content, float time);
    /// Takes the label that has been free the longest; null when there is none.
    UIToastItem* GetItem();
    void Recycle(UIToastItem& item);

private:
    void OnCreate() override;
    void OnStart() override;

    std::queue<engine::Ref<UIToastItem>> poolObj;
};
