#pragma once

#include "engine/content/Asset.h"

namespace engine {
class Sprite;
}
class HeroMaterial;

/// One material of the catalogue. Two are the same only when they are the same asset.
class MaterialBase : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<MaterialBase>& type);

    /// Its unlock is saved under this key, so it may not change.
    const std::string& PrefKey() const { return prefKey; }
    engine::Ref<engine::Sprite> GetSprite() const { return sprite; }
    /// What stands for it in the lab.
    virtual engine::Ref<HeroMaterial> Prefab() const { return prefab; }

protected:
    MaterialBase() = default;

private:
    std::string prefKey;
    engine::Ref<HeroMaterial> prefab;
    engine::Ref<engine::Sprite> sprite;
};

/// The half of a recipe that gives a hero its colours and what its hits do.
class ElementType final : public MaterialBase {
public:
    static void Describe(engine::TypeBuilder<ElementType>& type);
};

/// The half of a recipe that gives a hero its shape and its attack.
class BodyPartType final : public MaterialBase {
public:
    static void Describe(engine::TypeBuilder<BodyPartType>& type);
};

using ElementList = std::vector<engine::Ref<ElementType>>;
using BodyPartList = std::vector<engine::Ref<BodyPartType>>;
