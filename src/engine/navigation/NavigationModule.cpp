/*
 * Looks the navigation world up afresh each time the agents' phase runs, instead of holding on to
 * one.
 */
#include "engine/navigation/NavigationModule.h"

#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavWorld.h"
#include "engine/navigation/WalkableFloor.h"

namespace engine {

void InstallNavigation(Engine& engine) {
    RegisterTypes<NavAgent, WalkableFloor>();
    engine.At(Phase::Agents, [] { NavWorld::Current().Update(); });
}

} // namespace engine
