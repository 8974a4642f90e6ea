#pragma once

#include "engine/scene/Component.h"

/// Logs one translated text, to show that the strings file was read.
class PrintTranslation final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PrintTranslation>&) {}

private:
    void OnStart() override;
};
