/*
 * Moves an object up and down along a sine wave around the height it had at the start. OnStart
 * fixes that height, a phase offset and a random point in the cycle; OnFrame then adds the wave to
 * the height and advances the time.
 */
#include "battle/effects/Wiggle.h"

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "library/Vector.h"

using namespace engine;

namespace {
constexpr float FullTurn = 2 * Pi;
}

void Wiggle::Describe(TypeBuilder<Wiggle>& type) {
    type.Field("amplitude", &Wiggle::amplitude)
        .Field("frequency", &Wiggle::frequency)
        .Field("isRandomOffset", &Wiggle::isRandomOffset)
        .Field("staticOffset", &Wiggle::staticOffset)
        .Field("randomOffset", &Wiggle::randomOffset);
}

void Wiggle::OnStart() {
    Generator chance(Serial());
    initY = GetTransform().LocalPosition().y;
    elapsed = chance.Range(0.0f, FullTurn);
    offset = isRandomOffset ? chance.Range(randomOffset.x, randomOffset.y) : staticOffset;
}

void Wiggle::OnFrame() {
    // With frequency 0.5, an elapsed second gives 1 * 0.5 * 2 pi, half a turn. A frequency of 0
    // holds the phase at 0, so only the offset shifts the object.
    const float phase = elapsed * frequency * FullTurn;
    sinY = amplitude * std::sin(offset + phase);
    GetTransform().SetLocalPosition(KestroLibrary::Vector::WithY(GetTransform().LocalPosition(), initY + sinY));
    elapsed = phase > FullTurn ? 0 : elapsed + Time::SmoothDelta();
}
