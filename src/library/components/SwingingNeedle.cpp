/*
 * Places the needle from the clock each frame while run is set, then finds its section and calls
 * Report when the multiplier changes.
 */
#include "library/components/SwingingNeedle.h"

#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "library/Vector.h"

#include <algorithm>

using namespace engine;

namespace KestroLibrary {

void SwingingNeedle::SectionData::Describe(TypeBuilder<SectionData>& type) {
    type.Field("weight", &SectionData::weight).Field("multiplier", &SectionData::multiplier);
}

void SwingingNeedle::Describe(TypeBuilder<SwingingNeedle>& type) {
    type.Field("sections", &SwingingNeedle::sections)
        .Required("needle", &SwingingNeedle::needle)
        .Field("rotationAngle", &SwingingNeedle::rotationAngle)
        .Field("moveSpeed", &SwingingNeedle::moveSpeed)
        .Field("run", &SwingingNeedle::run)
        .Operation("StartGame", &SwingingNeedle::StartGame)
        .Operation("StopGame", &SwingingNeedle::StopGame);
}

float SwingingNeedle::StopGame() {
    // The needle stays where it stopped, but the clock runs on, so after StartGame it jumps to the
    // clock's place.
    run = false;
    return currentMult;
}

void SwingingNeedle::OnFrame() {
    if (!run)
        return;
    // The phase goes from 0 to 1 and back in two seconds. With a 90 degree arc, a curve value of
    // 0.25 gives -22.5.
    const float angle = Lerp(-correctAngle, correctAngle, moveSpeed.Evaluate(PingPong(Time::Now(), 1)));
    needle->SetLocalEulerAngles(Vector::WithZ(needle->LocalEulerAngles(), angle));

    // With half an arc of 45 and a weight of 0.2, a section matches beyond 36 degrees on either
    // side. List narrower sections before wider ones, which would otherwise hide them.
    const auto section = std::ranges::find_if(
        sections, [&](const SectionData& each) { return std::abs(angle) > correctAngle * (1 - each.weight); });
    if (section == sections.end() || section->multiplier == currentMult)
        return;
    Report(section->multiplier);
    currentMult = section->multiplier;
}

} // namespace KestroLibrary
