/*
 * Waits for a random time between minSec and maxSec, then enables the animator.
 */
#include "library/components/AnimStartOffset.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

using namespace engine;

namespace KestroLibrary {

void AnimStartOffset::Describe(TypeBuilder<AnimStartOffset>& type) {
    type.Field("minSec", &AnimStartOffset::minSec).Field("maxSec", &AnimStartOffset::maxSec);
}

Routine AnimStartOffset::EnableLater() {
    co_await Seconds(Random::Range(minSec, maxSec));
    // Nothing here switches the animator off first, so the wait shows only if it starts out
    // disabled.
    Require<Animator>().SetEnabled(true);
}

} // namespace KestroLibrary
