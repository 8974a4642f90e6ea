/*
 * Turns the authored keys and events of a clip into tracks and a sorted list of calls once it has
 * loaded. The length is settled last, since it may depend on both.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("ease", &AnimationClip::ease)
        .Field("keys", &AnimationClip::keys)
        .Field("events", &AnimationClip::events);
}

void AnimationClip::OnLoaded() {
    for (const auto& [name, values] : keys.Entries())
        tracks.emplace_back(name, values, ease);
    ReadEvents();
    // A length of zero or less counts as left out. With a last key at 0.5 and an event at 0.8 it
    // becomes 0.8; a written length of 0.6 would have that event refused below.
    if (length <= 0)
        length = NaturalLength();
    for (const Event& event : calls)
        if (event.time < 0 || event.time > length)
            event.call.Fail("the event lies outside the clip");
}

void AnimationClip::ReadEvents() {
    // The entry's key is the time. A bare operation name is wrapped as a map with `call`, so both
    // spellings end up alike.
    for (const auto& [when, written] : events.Entries()) {
        float time = 0;
        ReadValue(time, written.WithText(when));
        for (const Node& call : written.OneOrMany())
            calls.push_back({time, call.IsScalar() ? call.WithEntries({{"call", call}}) : call});
    }
    // Stable, so calls at the same time keep their written order. NaturalLength relies on the last
    // one being the latest.
    std::ranges::stable_sort(calls, {}, &Event::time);
}

float AnimationClip::NaturalLength() const {
    float last = calls.empty() ? 0 : calls.back().time;
    for (const Track& track : tracks)
        last = std::max(last, track.LastKeyTime());
    // A loop or a wave cannot do with a length of zero, so it gets 1 second; a plain pose at time
    // 0 keeps 0.
    const bool needsLength = loop || std::ranges::any_of(tracks, &Track::IsWave);
    return last == 0 && needsLength ? 1 : last;
}

} // namespace engine
