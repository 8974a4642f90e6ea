#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

/// One toast label: pops in, holds, pops out and goes back to the pool, all in game time.
class UIToastItem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIToastItem>& type);

    const std::string& content() const;
    void SetContent(const std::string& content);
    float alpha() const;
    void SetAlpha(float alpha);

    void Show(const std::string& content, float time);
    void Recycle();

private:
    engine::Routine Toast(float time);
    engine::Routine Pop(float from, float to);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::CanvasGroup> canvasGroup;
};
