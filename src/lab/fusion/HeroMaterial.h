#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class BoxCollider;
class Material;
class MeshRenderer;
class Sprite;
} // namespace engine
class BodyPartType;
class ElementType;
class MaterialBase;
class SimpleAudioEvent;

/// A material that stands in the lab. It wears a banner on its first appearance, and dims, out of the finger's reach,
/// while the player's choice rules it out.
class HeroMaterial : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeroMaterial>& type);

    engine::Ref<engine::BoxCollider> Col() const { return col; }
    engine::Ref<engine::Sprite> RewardSpr() const { return rewardSpr; }
    bool IsSpecial() const { return isSpecial; }
    engine::Ref<engine::SceneObject> NewBanner() const { return newBanner; }
    engine::Ref<engine::Animator> GetAnimator() const { return animator; }
    engine::Ref<SimpleAudioEvent> GetAudioEvent() const { return audioEvent; }

    /// Shrinks it to the dimmed size, over a second.
    engine::Routine LerpDownSize();
    /// Shakes it for the fusion.
    engine::Routine Dissolve();
    /// Undoes the dimming.
    void Reset();

protected:
    HeroMaterial() = default;

    engine::Ref<MaterialBase> entry; ///< What it is in the catalogue; the lab sets it before the start.

private:
    void OnValidate() override;
    void OnStart() override;
    void OnMaterialSelected(const MaterialBase& chosen);
    bool MakesHeroWith(const MaterialBase& other) const;
    void Dim();

    engine::Ref<engine::MeshRenderer> mesh;
    engine::Ref<engine::Material> blackoutMat;
    engine::Ref<engine::BoxCollider> col;
    engine::Ref<engine::Transform> baseObj; ///< The part that shrinks.
    engine::Ref<engine::Sprite> rewardSpr;
    bool isSpecial = false;
    engine::Ref<engine::SceneObject> newBanner;
    engine::Ref<engine::Animator> animator; ///< Has the states "Bounce" and "Shake".
    engine::Ref<SimpleAudioEvent> audioEvent;

    engine::Vec3 ogSize{1};
    engine::Ref<engine::Material> ogMat;
};

class Element final : public HeroMaterial {
public:
    static void Describe(engine::TypeBuilder<Element>& type);

    engine::Ref<ElementType> GetElementType() const;
    void SetElementType(ElementType& elementType);
};

class BodyPart final : public HeroMaterial {
public:
    static void Describe(engine::TypeBuilder<BodyPart>& type);

    engine::Ref<BodyPartType> GetBodyPartType() const;
    void SetBodyPartType(BodyPartType& bodyPartType);
};
