/*
 * Drives one float of the renderer's material from a routine, which the two operations start from
 * opposite ends and in opposite directions.
 */
#include "battle/effects/DissolveWall.h"

#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

using namespace engine;

void DissolveWall::Describe(TypeBuilder<DissolveWall>& type) {
    type.Field("_renderer", &DissolveWall::_renderer)
        .Field("dissolveTime", &DissolveWall::dissolveTime)
        .Operation("DissolveWallRoutineHelper", &DissolveWall::DissolveWallRoutineHelper)
        .Operation("UnDissolveWallRoutineHelper", &DissolveWall::UnDissolveWallRoutineHelper);
}

void DissolveWall::DissolveWallRoutineHelper() {
    StartRoutine(Run(0, 1));
}

void DissolveWall::UnDissolveWallRoutineHelper() {
    StartRoutine(Run(1, -1));
}

Routine DissolveWall::Run(float start, float direction) {
    _renderer = Require<Renderer>();
    // A `dissolveTime` of zero skips the loop, so nothing is divided by zero and the material
    // stays as it is.
    for (float elapsed = 0; elapsed < dissolveTime;) {
        elapsed += Time::Delta();
        // With `dissolveTime` 1, a dissolve passes 1 after 0.25 s and runs on to about 4; the way
        // back passes 0 at 0.25 s.
        _renderer->OwnMaterial().SetFloat(Dissolve, start + direction * elapsed / (dissolveTime / 4));
        co_await NextFrame();
    }
}
