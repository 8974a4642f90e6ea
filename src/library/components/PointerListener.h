#pragma once

#include "engine/ui/Button.h"

namespace KestroLibrary {

/// A button that also tells when it is pressed, released and left.
class PointerListener final : public engine::Button {
public:
    static void Describe(engine::TypeBuilder<PointerListener>& type);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

    engine::BoundEvent onPointerDown;
    engine::BoundEvent onPointerUp;
    engine::BoundEvent onPointerExit; ///< However a press ends, and when one is refused.

private:
    void EndPress();

    bool clicked = false;
};

} // namespace KestroLibrary
