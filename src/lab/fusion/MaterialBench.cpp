/*
 * Keeps track of the materials standing in the lab and of the pair being chosen. Place creates a
 * material on a spot and remembers that spot as its home; Choose moves it to a mix panel and
 * PutBack returns it. Both announce the change by event, and the materials dim or recover in
 * response. The bench does not judge whether a pair fits or start a fusion; HeroLab does that
 * through the two active references.
 */
#include "lab/fusion/MaterialBench.h"

#include "core/GameEvents.h"
#include "core/audio/SimpleAudioEvent.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "lab/fusion/HeroMaterial.h"
#include "lab/fusion/LabComputer.h"
#include "services/Vibrations.h"

using namespace engine;

namespace {

// The scale of a material's first child.
constexpr float RestingScale = 0.4f;
constexpr float ChosenScale = 0.6f;

// The holder becomes the parent and the material sits at its origin. The scale goes to the first
// child and not to the material's own transform, so a prefab needs at least one child.
void StandOn(HeroMaterial& material, Transform& holder, float scale) {
    Transform& transform = material.GetTransform();
    transform.SetParent(&holder, /*keepWorldPose=*/false);
    transform.SetLocalPosition(Vec3(0));
    transform.Child(0).SetLocalScale(Vec3(scale));
}

void Bounce(const HeroMaterial& material) {
    material.GetAudioEvent()->Play();
    material.GetAnimator()->Play("Bounce");
}

} // namespace

void MaterialBench::Describe(TypeBuilder<MaterialBench>& type) {
    type.Required("availableElementSpots", &MaterialBench::availableElementSpots)
        .Required("availableBodyPartsSpots", &MaterialBench::availableBodyPartsSpots)
        .Required("mixPanel1", &MaterialBench::mixPanel1)
        .Required("mixPanel2", &MaterialBench::mixPanel2);
}

HeroMaterial& MaterialBench::SpawnMaterialPrefab(MaterialBase& mat, const Vec3& position, const Quat& rotation) {
    HeroMaterial& material = Instantiate(*mat.Prefab(), position, rotation);
    // The prefab must carry the component that matches the kind of its catalogue entry. The entry
    // is set right after creation because HeroMaterial::OnStart already reads it.
    if (auto* bodyPart = dynamic_cast<BodyPartType*>(&mat))
        material.Require<BodyPart>().SetBodyPartType(*bodyPart);
    else if (auto* element = dynamic_cast<ElementType*>(&mat))
        material.Require<Element>().SetElementType(*element);
    return material;
}

void MaterialBench::Place(BodyPartType& bodyPart, std::size_t spot) {
    Place(bodyPart, availableBodyPartsSpots, spot);
}

void MaterialBench::Place(ElementType& element, std::size_t spot) {
    Place(element, availableElementSpots, spot);
}

void MaterialBench::Place(MaterialBase& material, const Spots& spots, std::size_t spot) {
    // Materials beyond the last spot are dropped without an error: with three spots, index 2 is
    // the last one filled.
    if (spot >= spots.size())
        return;
    HeroMaterial& made = SpawnMaterialPrefab(material, spots[spot]->Position(), NoRotation);
    made.GetTransform().SetParent(spots[spot].Get()); // So that it leaves with the room.
    placed.push_back({made, spots[spot]});
}

void MaterialBench::LayOut(const LabOffer& offer) {
    for (std::size_t i = 0; i < offer.bodyParts.size(); ++i)
        Place(*offer.bodyParts[i], i);
    for (std::size_t i = 0; i < offer.elements.size(); ++i)
        Place(*offer.elements[i], i);
}

void MaterialBench::Clear() {
    // The list is emptied before the first object is destroyed, so it does not refer to dead
    // materials meanwhile. A material on a mix panel goes too, since it keeps its entry while
    // chosen.
    for (const Placed& entry : std::exchange(placed, {}))
        DestroyImmediate(entry.material->GetObject());
}

Element* MaterialBench::Find(const ElementType& type) const {
    for (const Placed& entry : placed)
        if (Element* element = entry.material->Get<Element>(); element && element->GetElementType() == &type)
            return element;
    return nullptr;
}

// The reference is set before the event goes out, so a listener that asks for the active body part
// gets the new one.
void MaterialBench::Choose(BodyPart& bodyPart) {
    activeBodyPart = bodyPart;
    MoveToMixPanel(bodyPart);
    GameEvents::Publish(GameEvents::BodyPartSelected{bodyPart.GetBodyPartType()});
    Bounce(bodyPart);
}

void MaterialBench::Choose(Element& element) {
    activeElement = element;
    MoveToMixPanel(element);
    GameEvents::Publish(GameEvents::ElementSelected{element.GetElementType()});
    Bounce(element);
}

void MaterialBench::MoveToMixPanel(HeroMaterial& material) const {
    Vibrations::LightVibration();
    material.NewBanner()->SetActive(false);
    Transform& firstHolder = mixPanel1->Child(0);
    // The order of choice decides the panel, not the kind of material. The first choice finds the
    // first holder empty and takes it, and the second goes to the other panel.
    StandOn(material, firstHolder.ChildCount() == 0 ? firstHolder : mixPanel2->Child(0), ChosenScale);
}

void MaterialBench::PutBack(HeroMaterial& material) {
    // The spot comes from the entry made by Place, and the scale drops from 0.6 back to 0.4.
    for (const Placed& entry : placed)
        if (entry.material == &material)
            StandOn(material, *entry.home, RestingScale);
    Bounce(material);
    if (activeElement == &material)
        activeElement = nullptr;
    if (activeBodyPart == &material)
        activeBodyPart = nullptr;
    // Sent last, once the material is no longer active. Every listening material then resets,
    // which lights up those that the choice had ruled out.
    GameEvents::Publish(GameEvents::ResetElements{});
}
