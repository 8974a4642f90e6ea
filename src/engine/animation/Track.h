#pragma once

#include "engine/content/Node.h"
#include "engine/math/Ease.h"
#include "engine/math/Math.h"

namespace engine {

/// What a track moves, named from the animator's object.
struct Property {
    std::string object;    ///< Empty for the animator's own.
    std::string component; ///< Empty for the first that has the field.
    std::string field;

    bool operator==(const Property&) const = default;
};

/// One property's values over a clip: keys, or a wave. Every kind of value is held as four numbers.
class Track {
public:
    /// What the written values look like, to check them against the field.
    enum class Shape { Rest, Switch, Number, Vector, Color };

    /// `name` is written as Object.field, and `ease` serves the keys that name none.
    Track(const std::string& name, const Node& node, Ease ease);

    const Property& GetProperty() const { return property; }
    Shape GetShape() const { return shape; }
    const Node& Source() const { return source; }
    bool IsWave() const { return wave.has_value(); }
    float LastKeyTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Writes into `value`, all of it or the track's one axis. `cycle` is the share of the clip that has played.
    void Sample(float seconds, float cycle, const Vec4& rest, Vec4& value) const;

private:
    static constexpr int AllAxes = -1;

    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;  ///< Of the way to this key.
        std::optional<Vec4> value; ///< None for the rest value.
    };
    struct Wave {
        Vec4 reach{0};
        std::optional<Vec4> around;
        float cycles = 1;
        float phase = 0;
        bool hops = false; ///< Arches to one side in place of swings to both.
    };

    void ReadName(const std::string& name);
    void ReadKeys(const Node& node, Ease ease);
    void ReadWave(const Node& node);
    std::optional<Vec4> ReadKeyValue(const Node& node, float missingAxis);
    Vec4 SampleKeys(float seconds, const Vec4& rest) const;
    Vec4 SampleWave(float cycle, const Vec4& rest) const;
    float Neutral() const { return property.field == "scale" ? 1.0f : 0.0f; }

    Property property;
    int axis = AllAxes;
    Shape shape = Shape::Rest;
    std::vector<Key> keys;
    std::optional<Wave> wave;
    Node source;
};

} // namespace engine
