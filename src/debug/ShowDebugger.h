#pragma once

#include "engine/scene/Component.h"

/// The target of a button that opens the debug panel from another scene.
class ShowDebugger final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ShowDebugger>& type);

    void showDebugger() const;
};
