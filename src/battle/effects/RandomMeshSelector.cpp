/*
 * Gives a renderer a random mesh and fits a box collider to it. OnValidate settles the list to
 * draw from: if `meshes` is empty, it takes the renderer's model and one model built from each
 * variant. Randomize then draws from it, and the first time also notes the authored collider, from
 * which FitCollider works out each later fit.
 */
#include "battle/effects/RandomMeshSelector.h"

#include "engine/content/ContentLibrary.h"
#include "library/Collections.h"

using namespace engine;

namespace {

/// The renderer's model with `look` laid over it; equal looks of one model are one model.
Model& Variant(const Model& model, const Node& look) {
    if (ContentLibrary::Current().Find(model.Path()) != &model)
        look.Fail("a look is laid over a model of its own file, and this renderer's model is written in place");
    std::vector<Node::Entry> part = look.Entries();
    // The look's own entries, with the base model named in front, become the only part of a new
    // model.
    part.insert(part.begin(), {"model", look.WithText(model.Path())});
    const Node written = look.WithEntries({{"parts", look.WithItems({look.WithEntries(std::move(part))})}});
    return static_cast<Model&>(ContentLibrary::Current().LoadAssetInPlace(written, ObjectKindOf<Model>()));
}

/// How much larger `to` is than `from` along each axis; 1 along an axis that either lacks.
Vec3 Stretch(const Bounds& from, const Bounds& to) {
    // A flat model has no extent along one axis; keeping 1 there avoids a division by zero and a
    // collider squashed to nothing.
    Vec3 stretch(1);
    for (int axis = 0; axis < 3; ++axis)
        if (from.extents[axis] > 0 && to.extents[axis] > 0)
            stretch[axis] = to.extents[axis] / from.extents[axis];
    return stretch;
}

} // namespace

void RandomMeshSelector::Describe(TypeBuilder<RandomMeshSelector>& type) {
    type.Field("meshes", &RandomMeshSelector::meshes)
        .Required("meshFilter", &RandomMeshSelector::meshFilter)
        .Field("variants", &RandomMeshSelector::variants)
        .Field("collider", &RandomMeshSelector::collider)
        .Operation("Randomize", &RandomMeshSelector::Randomize);
}

void RandomMeshSelector::OnValidate() {
    // A filled list is left alone, so running this again does not add the variants twice.
    if (!meshes.empty())
        return;
    auto* model = dynamic_cast<Model*>(meshFilter->GetMesh());
    if (!model)
        throw std::invalid_argument("without its own meshes, it needs a renderer with a model");
    meshes.push_back(*model);
    for (const Node& look : variants.Items())
        meshes.push_back(Variant(*model, look));
}

void RandomMeshSelector::Randomize() {
    const Ref<Mesh> chosen = KestroLibrary::Collections::RandomItem(meshes);
    // Must come before SetMesh replaces the renderer's own mesh. It is done only once, since a
    // later pass would measure a collider that is already stretched. If the renderer has no mesh,
    // the first one chosen stands for the authored look.
    if (collider && !authored) {
        const Mesh* own = meshFilter->GetMesh();
        authored = Fit{collider->Size(), collider->Center(), (own ? *own : *chosen).LocalBounds()};
    }
    meshFilter->SetMesh(chosen);
    if (collider)
        FitCollider(*chosen);
}

void RandomMeshSelector::FitCollider(const Mesh& chosen) {
    const Bounds& look = chosen.LocalBounds();
    const Vec3 stretch = Stretch(authored->look, look);
    collider->SetSize(authored->size * stretch);
    // The collider's offset from the look's centre is stretched too: with centres 1.5 and 1, a
    // stretch of 2 and a new look centred on 0, it lands on 1.
    collider->SetCenter(look.center + (authored->center - authored->look.center) * stretch);
}
