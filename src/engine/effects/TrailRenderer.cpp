#include "engine/effects/TrailRenderer.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float MarkSpacing = 0.3f;
} // namespace

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Extends<Ribbon>().Field("time", &TrailRenderer::time);
}

void TrailRenderer::OnLateFrame() {
    const float now = Time::Now();
    // The marks are in the order they were made, so the faded ones come first.
    marks.erase(marks.begin(), std::ranges::find_if(marks, [&](const Mark& mark) { return now - mark.time <= time; }));
    const Vec3 position = GetTransform().Position();
    if (marks.empty() || LengthSquared(position - marks.back().position) > MarkSpacing * MarkSpacing)
        marks.push_back({position, now});
}

std::vector<Ribbon::Joint> TrailRenderer::Joints() const {
    std::vector<Joint> joints;
    if (marks.empty())
        return joints;
    const Vec3 head = GetTransform().Position();
    if (!IsZero(head - marks.back().position))
        joints.push_back({head, 0});
    // Measured against the oldest mark, so that a tail which is still growing tapers too.
    const float now = Time::Now(), span = now - marks.front().time;
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark)
        joints.push_back({mark->position, span > 0 ? (now - mark->time) / span : 1});
    return joints;
}

} // namespace engine
