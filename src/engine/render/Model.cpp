/*
 * Reads a model's parts as it loads and bakes them at the first call of Data, which keeps the
 * result. Data reads the root, so OnLoaded has to come first.
 */
#include "engine/render/Model.h"

#include "engine/render/model/Baker.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

void Model::Describe(TypeBuilder<Model>& type) {
    type.Required("parts", &Model::parts).Field("style", &Model::style);
}

void Model::OnLoaded() {
    root = std::make_shared<ModelPart>(ModelPart::ReadGroup(parts, style));
    boneNames = ListBones(*root);
    if (boneNames.size() > MaxBones)
        parts.Fail(fmt::format("a model has at most {} bones, not {}", MaxBones, boneNames.size()));
}

const MeshData& Model::Data() const {
    if (!baked) {
        try {
            baked = BakeModel(*root, boneNames);
        } catch (const std::length_error& error) {
            // Reported against the parts, as too many bones are.
            parts.Fail(error.what());
        }
    }
    return *baked;
}

} // namespace engine
