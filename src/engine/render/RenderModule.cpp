/*
 * Registers the types that content can name, and puts the lighting back to its defaults when a
 * scene unloads, so one scene's fog does not reach the next.
 */
#include "engine/render/RenderModule.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

void InstallRender(Engine&) {
    RegisterTypes<Camera, Light, MeshRenderer, SkinnedMeshRenderer>();
    RegisterTypes<Material, Model, Sprite, RenderPipeline>();
    SceneLoader::Unloading().Subscribe(Process(), [] { Lighting::Current() = {}; });
}

} // namespace engine
