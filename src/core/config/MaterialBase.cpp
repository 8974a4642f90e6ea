/*
 * Binds the shared material fields once, in the base. The two kinds add no fields and differ only
 * in type, which keeps elements and body parts in separate lists.
 */
#include "core/config/MaterialBase.h"

#include "engine/render/Sprite.h"
#include "lab/fusion/HeroMaterial.h"

using namespace engine;

void MaterialBase::Describe(TypeBuilder<MaterialBase>& type) {
    type.Required("prefKey", &MaterialBase::prefKey)
        .NotEmpty()
        .Field("prefab", &MaterialBase::prefab)
        .Field("sprite", &MaterialBase::sprite);
}

void ElementType::Describe(TypeBuilder<ElementType>& type) {
    type.Extends<MaterialBase>();
}

void BodyPartType::Describe(TypeBuilder<BodyPartType>& type) {
    type.Extends<MaterialBase>();
}
