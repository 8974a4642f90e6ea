#pragma once

#include "engine/ui/Layout.h"

namespace engine {

enum class FitMode { None, PreferredSize };
ENGINE_ENUM(FitMode, None, PreferredSize)

/// Fits the height of its rectangle to the layout group or the text beside it.
class ContentSizeFitter final : public LayoutController {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    void SetVerticalFit(FitMode mode) { vertical = mode; }
    void Arrange() override;

private:
    FitMode vertical = FitMode::None;
};

} // namespace engine
