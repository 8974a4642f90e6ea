#pragma once

#include "engine/scene/Transform.h"

class BodyPart;
class BodyPartType;
class Element;
class ElementType;
class HeroMaterial;
class MaterialBase;
struct LabOffer;

/// The lab's pedestals and mix panels: which material stands where, and which two are chosen.
class MaterialBench {
public:
    static void Describe(engine::TypeBuilder<MaterialBench>& type);

    /// Makes the lab object of a catalogue entry.
    static HeroMaterial& SpawnMaterialPrefab(MaterialBase& mat, const engine::Vec3& position,
                                             const engine::Quat& rotation);

    /// A material whose spot does not exist is left out.
    void Place(BodyPartType& bodyPart, std::size_t spot);
    void Place(ElementType& element, std::size_t spot);
    void LayOut(const LabOffer& offer);
    /// Removes every material, and with them the choice.
    void Clear();

    engine::Ref<Element> ActiveElement() const { return activeElement; }
    engine::Ref<BodyPart> ActiveBodyPart() const { return activeBodyPart; }
    /// Null when it is not in the room.
    Element* Find(const ElementType& type) const;

    /// Moves the material to the first free mix panel and announces the choice.
    void Choose(BodyPart& bodyPart);
    void Choose(Element& element);
    /// Returns a material to its spot and restores all that were dimmed.
    void PutBack(HeroMaterial& material);

private:
    using Spots = std::vector<engine::Ref<engine::Transform>>;
    struct Placed {
        engine::Ref<HeroMaterial> material;
        engine::Ref<engine::Transform> home;
    };

    void Place(MaterialBase& material, const Spots& spots, std::size_t spot);
    void MoveToMixPanel(HeroMaterial& material) const;

    Spots availableElementSpots;
    Spots availableBodyPartsSpots;
    engine::Ref<engine::Transform> mixPanel1, mixPanel2; ///< The first child of each holds a chosen material.

    std::vector<Placed> placed;
    engine::Ref<Element> activeElement;
    engine::Ref<BodyPart> activeBodyPart;
};
