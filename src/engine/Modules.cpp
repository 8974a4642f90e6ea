#include "engine/Modules.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/effects/EffectsModule.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

namespace engine {

void InstallModules(Engine& engine) {
    // Within a phase, work runs in the order of these lines.
    InstallRender(engine);
    InstallAnimation(engine);
    InstallNavigation(engine);
    InstallPhysics(engine);
    InstallUi(engine);
    InstallEffects(engine);
    InstallAudio(engine);
}

} // namespace engine
