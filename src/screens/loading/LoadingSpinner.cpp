/*
 * Turns the object by ten degrees about Z per physics step, a full turn in 36 steps.
 */
#include "screens/loading/LoadingSpinner.h"

#include "engine/scene/Transform.h"
#include "library/Vector.h"

using namespace engine;

void LoadingSpinner::OnPhysicsStep() {
    constexpr float DegreesPerStep = 10;
    GetTransform().SetEulerAngles(KestroLibrary::Vector::AddToZ(GetTransform().EulerAngles(), DegreesPerStep));
}
