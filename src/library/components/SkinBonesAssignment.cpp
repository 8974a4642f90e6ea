/*
 * Rebinds a skinned mesh to another skeleton by matching bone names. Execute finds the mesh,
 * locates the part of the base skeleton named like its root bone, swaps each bone for its namesake
 * there and hands the new list back to the mesh.
 */
#include "library/components/SkinBonesAssignment.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

using namespace engine;

namespace KestroLibrary {

void SkinBonesAssignment::Describe(TypeBuilder<SkinBonesAssignment>& type) {
    type.Field("baseSkinRenderer", &SkinBonesAssignment::baseSkinRenderer)
        .Operation("Execute", &SkinBonesAssignment::Execute);
}

void SkinBonesAssignment::OnStart() {
    // Execute reads baseSkinRenderer without a check, so it must be set before a direct call too.
    if (baseSkinRenderer)
        Execute();
}

void SkinBonesAssignment::Execute() {
    // This comes before the early returns, so the animator stays off even when the binding fails.
    if (Animator* animator = Get<Animator>())
        animator->SetEnabled(false);

    SkinnedMeshRenderer* skin = GetInChildren<SkinnedMeshRenderer>();
    if (!skin) {
        Log::Error("SkinnedMeshRenderer not found");
        return;
    }
    const std::string rootName = skin->RootBone().ObjectName();
    const Transform* skeleton = FindSkeleton(rootName);
    if (!skeleton) {
        Log::Info("Couldn't find a bone with the same name " + rootName);
        return;
    }

    const std::vector<SceneObject*> joints = skeleton->GetObject().Subtree(false);
    PooledVector<Ref<Transform>> bones = skin->Bones();
    // Bones are replaced in place because the mesh's weights refer to them by index. A bone
    // without a namesake keeps its old transform.
    for (Ref<Transform>& bone : bones) {
        const auto namesake = std::ranges::find(joints, bone->ObjectName(), &SceneObject::Name);
        if (namesake != joints.end())
            bone = (*namesake)->GetTransform();
        else
            Log::Info("Failed to find bone " + bone->ObjectName() + " in " + skeleton->ObjectName());
    }
    // The root is the base mesh's own, even when the skeleton was found at a bone further down.
    skin->SetRootBone(baseSkinRenderer->RootBone());
    skin->SetBones(std::move(bones));
}

// Tries the base root first, then its bone list, and gives null when neither has the name.
Transform* SkinBonesAssignment::FindSkeleton(const std::string& rootName) const {
    if (baseSkinRenderer->RootBone().ObjectName() == rootName)
        return &baseSkinRenderer->RootBone();
    for (const Ref<Transform>& bone : baseSkinRenderer->Bones())
        if (bone->ObjectName() == rootName)
            return bone.Get();
    return nullptr;
}

} // namespace KestroLibrary
