#include "engine/render/RenderModule.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void InstallRender(Engine&) {
    RegisterTypes<Camera, Light, SceneLighting, MeshRenderer, SkinnedMeshRenderer>();
    RegisterTypes<Material, Model, Sprite, RenderPipeline>();
}

} // namespace engine
