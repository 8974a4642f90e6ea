/*
 * Binds a track's name to a transform property, an object's or component's switch, or a reflected
 * field, and carries its value as four floats. The constructor settles the kind, target and field
 * once, and the other methods switch on the kind. Read takes the rest value, RestKey turns it into
 * a key, Blend mixes keys, and Write combines a key with the rest value. RestKey and Write must
 * agree on what a key means, or a released property would not return to rest.
 */
#include "engine/animation/Channel.h"

#include "engine/scene/RectTransform.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>

namespace engine {
namespace {

/// How many floats a field of this type is; 0 for any other.
std::size_t WidthOf(const std::type_info& type) {
    if (type == typeid(Vec4) || type == typeid(Color))
        return 4;
    return type == typeid(Vec3) ? 3 : type == typeid(Vec2) ? 2 : type == typeid(float) ? 1 : 0;
}

Vec4 FromSwitch(bool on) {
    return Vec4(on ? 1.0f : 0.0f);
}

} // namespace

Channel::Channel(const Track& track, SceneObject& root) {
    const Property& property = track.GetProperty();
    SceneObject* object = property.object.empty() ? &root : root.Find(property.object);
    if (!object)
        track.Source().Fail(fmt::format("there is no object '{}' below {}", property.object, root.Path()));
    // A name without a component means the object's own properties first, so 'position' never
    // reaches a component's field of that name.
    if (property.component.empty() && BindObject(property.field, *object))
        return;
    if (!BindField(property, *object, track.Source()))
        track.Source().Fail(fmt::format("{} has no {} with a field '{}'", object->Path(),
                                        property.component.empty() ? "component" : property.component, property.field));
}

// Only the target is exchanged; kind, field and width are taken over without another search by
// name.
Channel::Channel(const Channel& original, const Remap& remap) : Channel(original) {
    target = remap(target.Get());
}

bool Channel::BindObject(const std::string& name, SceneObject& object) {
    // Target and kind belong together, because Read and Write cast the target by kind alone. All
    // names here mean the transform, except 'active', which means the object itself.
    target = object.GetTransform();
    if (name == "position") {
        kind = object.Get<RectTransform>() ? Kind::WidgetPosition : Kind::Position;
    } else if (name == "rotation") {
        kind = Kind::Rotation;
    } else if (name == "scale") {
        kind = Kind::Scale;
    } else if (name == "active") {
        kind = Kind::Active;
        target = object;
    } else {
        return false;
    }
    return true;
}

bool Channel::BindField(const Property& property, SceneObject& object, const Node& source) {
    // The first component that fits wins. Without a component name, that is the first one that has
    // such a field.
    for (const auto& component : object.Components()) {
        const TypeInfo& type = component->GetType();
        if (!property.component.empty() && type.name != property.component)
            continue;
        target = component.get();
        // Only for a named component. Without a name, 'enabled' is looked up as an ordinary field.
        if (!property.component.empty() && property.field == "enabled") {
            kind = Kind::Enabled;
            return true;
        }
        field = type.FindField(property.field);
        if (!field)
            continue;
        // A bool gets width 0 here, which does no harm because only numbers are copied by width.
        kind = field->kind->type == typeid(bool) ? Kind::Switch : Kind::Numbers;
        width = WidthOf(field->kind->type);
        if (kind == Kind::Numbers && width == 0)
            source.Fail(fmt::format("{}.{} is no switch, float, vector or colour", type.name, field->name));
        return true;
    }
    return false;
}

// A single number suits anything but a switch, since it fills all axes. Lists need at least two
// numbers in the property, colours exactly four, and a track that only says 'rest' suits
// everything.
void Channel::Check(const Track& track) const {
    const bool isSwitch = kind == Kind::Active || kind == Kind::Enabled || kind == Kind::Switch;
    bool suits = true;
    switch (track.GetShape()) {
    case Track::Shape::Rest: break;
    case Track::Shape::Switch: suits = isSwitch; break;
    case Track::Shape::Number: suits = !isSwitch; break;
    case Track::Shape::Vector: suits = !isSwitch && width > 1; break;
    case Track::Shape::Color: suits = width == 4; break;
    }
    if (!suits)
        track.Source().Fail(fmt::format("these values do not suit '{}'", track.GetProperty().field));
}

Vec4 Channel::Read() const {
    Object* object = target.Get();
    Vec4 value(0);
    if (!object)
        return value;
    switch (kind) {
    case Kind::Position: return {static_cast<Transform*>(object)->LocalPosition(), 0};
    case Kind::WidgetPosition: return {static_cast<RectTransform*>(object)->AnchoredPosition(), 0, 0};
    case Kind::Rotation: {
        // Stored as x, y, z, w, while the constructor that Write uses takes w first.
        const Quat& rotation = static_cast<Transform*>(object)->LocalRotation();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Kind::Scale: return {static_cast<Transform*>(object)->LocalScale(), 0};
    case Kind::Active: return FromSwitch(static_cast<SceneObject*>(object)->IsActiveSelf());
    case Kind::Enabled: return FromSwitch(static_cast<Component*>(object)->IsEnabled());
    case Kind::Switch: return FromSwitch(*static_cast<bool*>(field->Address(object)));
    // Copies just the floats that the field has; the others stay 0.
    case Kind::Numbers: std::memcpy(glm::value_ptr(value), field->Address(object), width * sizeof(float)); break;
    }
    return value;
}

// Position and rotation keys are added to the rest value, so theirs is 0. A scale key multiplies
// it, so it is 1. For the others the key is the value itself.
Vec4 Channel::RestKey(const Vec4& rest) const {
    if (kind == Kind::Position || kind == Kind::WidgetPosition || kind == Kind::Rotation)
        return Vec4(0);
    return kind == Kind::Scale ? Vec4(1) : rest;
}

Vec4 Channel::Blend(const Vec4& from, const Vec4& to, float weight) const {
    // Rotation keys are angles in degrees. From 350 to 10 the way is -340, which becomes +20, so
    // the blend ends at 370, the same direction as 10. From 720 to 0 there is no way left to go.
    Vec4 way = to - from;
    if (kind == Kind::Rotation) // The short way round, so that a finished spin is not wound back.
        way -= glm::round(way / 360.0f) * 360.0f;
    return from + way * weight;
}

void Channel::Write(const Vec4& key, const Vec4& rest) const {
    Object* object = target.Get();
    if (!object)
        return;
    // A fade between off and on thus flips the switch once, at half weight.
    const bool on = key.x >= 0.5f;
    switch (kind) {
    case Kind::Position: return static_cast<Transform*>(object)->SetLocalPosition(rest + key);
    case Kind::WidgetPosition: return static_cast<RectTransform*>(object)->SetAnchoredPosition(rest + key);
    case Kind::Rotation:
        // The rest rotation stands on the left, so the key turns the object about its own axes at
        // rest.
        return static_cast<Transform*>(object)->SetLocalRotation(Quat(rest.w, rest.x, rest.y, rest.z) * FromEuler(key));
    case Kind::Scale: return static_cast<Transform*>(object)->SetLocalScale(rest * key);
    case Kind::Active: return static_cast<SceneObject*>(object)->SetActive(on);
    case Kind::Enabled: return static_cast<Component*>(object)->SetEnabled(on);
    case Kind::Switch: *static_cast<bool*>(field->Address(object)) = on; break;
    case Kind::Numbers: std::memcpy(field->Address(object), glm::value_ptr(key), width * sizeof(float)); break;
    }
    // Reached only by the kinds that write into the field's memory, past any setter, so the object
    // must be told. The cases above return from their setters.
    object->OnFieldsChanged();
}

} // namespace engine
