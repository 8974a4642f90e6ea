/*
 * Applies the turn for each frame.
 */
#include "library/components/Rotator.h"

#include "engine/time/Time.h"

using namespace engine;

namespace KestroLibrary {

void Rotator::Describe(TypeBuilder<Rotator>& type) {
    type.Field("rotationSpeed", &Rotator::rotationSpeed).Field("rotationSpace", &Rotator::rotationSpace);
}

void Rotator::OnFrame() {
    // Scaling by the frame's length keeps the rate independent of frame rate: 90 degrees a second
    // over 0.02 seconds turns 1.8.
    GetTransform().Rotate(rotationSpeed * Time::Delta(), rotationSpace);
}

} // namespace KestroLibrary
