#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

/// Hands the strings file to the localisation, once in a run and before any caption is looked up.
class LocalizationInitializer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LocalizationInitializer>& type);

    static inline bool Parsed = false;

private:
    void OnCreate() override;

    engine::Ref<engine::TextAsset> _textAsset;
};
