/*
 * Plays one toast from Show to Recycle: the label is filled in, a routine scales it up, holds it
 * and scales it down, and the item then returns itself to the manager's pool. Between uses it is
 * hidden by its alpha.
 */
#include "debug/UIToastItem.h"

#include "debug/UIToastManager.h"
#include "engine/time/Blend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
constexpr float PopSeconds = 0.2f;
} // namespace

void UIToastItem::Describe(TypeBuilder<UIToastItem>& type) {
    type.Required("text", &UIToastItem::text).Required("canvasGroup", &UIToastItem::canvasGroup);
}

const std::string& UIToastItem::content() const {
    return text->GetText();
}

void UIToastItem::SetContent(const std::string& content) {
    text->SetText(content);
}

float UIToastItem::alpha() const {
    return canvasGroup->Alpha();
}

void UIToastItem::SetAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
}

void UIToastItem::Show(const std::string& content, float time) {
    // Undoes the zero alpha that Recycle left from the previous use.
    SetAlpha(1);
    SetContent(content);
    // Zero width keeps the label from flashing at full size before the first step of the pop.
    GetTransform().SetLocalScale({0, 1, 1});
    StartRoutine(Toast(time));
}

void UIToastItem::Recycle() {
    SetAlpha(0);
    UIToastManager::I->Recycle(*this);
}

// With a time of 2 the toast lasts about 2.4 seconds, both pops included; zero or less skips the
// hold.
Routine UIToastItem::Toast(float time) {
    co_await Pop(0, 1);
    if (time > 0)
        co_await Seconds(time);
    co_await Pop(1, 0);
    Recycle();
}

Routine UIToastItem::Pop(float from, float to) {
    // The ends are captured by value because the routine uses them after this call has returned.
    return Blend(PopSeconds, [this, from, to](float share) {
        const float scale = Lerp(from, to, share);
        GetTransform().SetLocalScale({scale, scale, 1});
    });
}
