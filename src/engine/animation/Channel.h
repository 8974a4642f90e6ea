#pragma once

#include "engine/animation/Track.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Transform.h"

namespace engine {

/// One animated property of one scene object, read and written as four numbers. Keys of a position, rotation or
/// scale are relative to the rest value; all others are the value itself.
class Channel {
public:
    /// Finds what the track names at or below `root`; fails at the track's place.
    Channel(const Track& track, SceneObject& root);
    Channel(const Channel& original, const Remap& remap);

    /// Fails when the track's values do not suit the property.
    void Check(const Track& track) const;

    Vec4 Read() const;
    /// The key that leaves the property at `rest`.
    Vec4 RestKey(const Vec4& rest) const;
    Vec4 Blend(const Vec4& from, const Vec4& to, float weight) const;
    void Write(const Vec4& key, const Vec4& rest) const;
    /// Asks for what PrefetchTarget reads, which it does best a little earlier.
    void PrefetchTargetSlot() const { target.GetHandle().PrefetchSlot(); }
    void PrefetchTarget() const { Prefetch(target.Get(), sizeof(Transform)); }

private:
    enum class Kind { Position, WidgetPosition, Rotation, Scale, Active, Enabled, Switch, Numbers };

    bool BindObject(const std::string& name, SceneObject& object);
    bool BindField(const Property& property, SceneObject& object, const Node& source);

    Kind kind = Kind::Numbers;
    Ref<Object> target;
    const FieldInfo* field = nullptr;
    std::size_t width = 3; ///< How many numbers it has.
};

} // namespace engine
