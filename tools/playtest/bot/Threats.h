#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

#include <map>

class Hero;

/// What could hurt the hero, as far as a person would have noticed it by now. Points are (x, z).
class Threats {
public:
    /// A person needs about a quarter of a second to answer something new.
    static constexpr int ReactionFrames = 15;

    /// Call it every few frames.
    void Watch(const Hero& hero);
    /// How bad it would be to stand at `point` in `seconds`; 0 is safe.
    float DangerAt(const engine::Vec2& point, float seconds) const;

private:
    /// A moving stroke with round ends that hurts during a span of time.
    struct Threat {
        engine::Vec2 start{0};
        engine::Vec2 extent{0}; ///< From its start to its end.
        engine::Vec2 velocity{0};
        float radius = 1;
        float from = 0, until = 10;
        float weight = 1;
    };

    /// Counts `source` once it has been in view for long enough.
    void Notice(const engine::Object& source, const Threat& threat);
    void WatchShots(const Hero& hero);
    void WatchLasers();
    void WatchEnemies(const Hero& hero);

    using Sightings = std::map<std::pair<std::uint32_t, std::uint32_t>, std::int64_t>;
    Sightings firstSeen, stillSeen; ///< The frame in which each came into view.
    std::vector<Threat> threats;
};
