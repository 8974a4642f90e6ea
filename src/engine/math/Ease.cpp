/*
 * Clamps the time, settles the end at exactly 1, which is how Step arrives, and otherwise picks a
 * formula.
 */
#include "engine/math/Ease.h"

#include "engine/math/Math.h"

namespace engine {
namespace {

float InBack(float t) {
    constexpr float Overshoot = 1.70158f; // A tenth of the way.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall, then three hops, each half as long as the one before.
float OutBounce(float t) {
    // In units of the first fall's time: 1 for the fall, then hops of 1, 0.5 and 0.25.
    constexpr float FallsInAll = 2.75f;
    const float falls = t * FallsInAll;
    const auto hop = [falls](float middle, float half) {
        // A parabola that reaches 1 at both ends of its hop; the first spans 1 to 2 and dips to
        // 0.75 at 1.5.
        return 1 + (falls - middle) * (falls - middle) - half * half;
    };
    if (falls < 1)
        return falls * falls;
    return falls < 2 ? hop(1.5f, 0.5f) : falls < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float OutElastic(float t) {
    // The quarter swing brings the cosine to 0 at t = 1, so the curve meets 1 without a jump.
    constexpr float Swings = 3.25f, Damping = 9;
    return 1 - std::exp2(-Damping * t) * std::cos(2 * Pi * Swings * t);
}

} // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    if (t == 1)
        return 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::Step: return 0;
    }
    return t;
}

} // namespace engine
