#pragma once

#include "engine/scene/Component.h"

/// A fixed caption: shows the text of a localisation key on its object's Text.
class LocalizedText final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LocalizedText>& type);

    const std::string& Key() const { return key; }

private:
    void OnValidate() override;
    void OnCreate() override;

    std::string key;
};
