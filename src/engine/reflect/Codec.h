#pragma once

#include "engine/base/Pooled.h"
#include "engine/base/Ref.h"
#include "engine/content/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>

/// How each kind of field is read from content and copied with its object. Beyond the types below, a field may be
/// - an enumeration with ENGINE_ENUM, a Ref, or a vector, optional or NamedList of any kind;
/// - a plain record with a Describe, and perhaps `void CheckRead() const`, which throws for fields that make no sense
///   together and is blamed on the record's place;
/// - a class with `void Read(const Node&, const ReadContext&)` and, if it holds references to scene objects,
///   `void CopyFrom(const T&, const Remap&)`.
namespace engine {

/// What content writes as a map from names to values, in the order written.
template <class T>
struct Named {
    std::string name;
    T value{};
};
template <class T>
struct NamedList : std::vector<Named<T>> {
    const T* Find(std::string_view name) const {
        for (const Named<T>& entry : *this)
            if (entry.name == name)
                return &entry.value;
        return nullptr;
    }
};

void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(double& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
/// A single number stands for every component of a vector.
void ReadPlain(Vec2& value, const Node& node);
void ReadPlain(Vec3& value, const Node& node);
void ReadPlain(Vec4& value, const Node& node);
/// From Euler angles.
void ReadPlain(Quat& value, const Node& node);
void ReadPlain(Color& value, const Node& node);
void ReadPlain(Curve& value, const Node& node);
/// Keeps the node, for a class that makes sense of it later.
void ReadPlain(Node& value, const Node& node);

namespace detail {
std::size_t ReadChoice(const std::vector<std::string>& names, const Node& node);
Object* ReadReference(const ObjectKind& kind, const Node& node, const ReadContext& context);

template <class T, template <class...> class Template>
constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
constexpr bool IsA<Template<Args...>, Template> = true;
} // namespace detail

template <class T>
void ReadValue(T& value, const Node& node, const ReadContext& context = {}) {
    if constexpr (requires { value.Read(node, context); }) {
        value.Read(node, context);
    } else if constexpr (Described<T>) {
        TypeOf<T>().ReadFields(&value, node, context);
        if constexpr (requires { value.CheckRead(); }) {
            try {
                value.CheckRead();
            } catch (const std::exception& error) {
                node.Fail(error.what());
            }
        }
    } else if constexpr (std::is_enum_v<T>) {
        const EnumTable<T>& table = DescribeEnum(value);
        value = table.values[detail::ReadChoice(table.names, node)];
    } else if constexpr (detail::IsA<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        value = static_cast<Target*>(detail::ReadReference(ObjectKindOf<Target>(), node, context));
    } else if constexpr (detail::IsA<T, std::vector>) {
        value = T(node.Items().size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            // A field may name nothing, but a list of what it refers to has a place only for what is there.
            if constexpr (detail::IsA<typename T::value_type, Ref>)
                if (node.Items()[i].IsNull())
                    node.Items()[i].Fail("this place of the list is empty: it names nothing");
            ReadValue(value[i], node.Items()[i], context);
        }
    } else if constexpr (detail::IsA<T, NamedList>) {
        value.resize(node.Entries().size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            value[i].name = node.Entries()[i].key;
            ReadValue(value[i].value, node.Entries()[i].value, context);
        }
    } else if constexpr (detail::IsA<T, std::optional>) {
        value.reset();
        if (!node.IsNull())
            ReadValue(value.emplace(), node, context);
    } else {
        ReadPlain(value, node);
    }
}

/// What `node` says, or `fallback` where it is missing.
template <class T>
T ReadOr(const Node& node, T fallback) {
    if (node)
        ReadValue(fallback, node);
    return fallback;
}

template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
    if constexpr (requires { to.CopyFrom(from, remap); }) {
        to.CopyFrom(from, remap);
    } else if constexpr (Described<T>) {
        TypeOf<T>().CopyFields(&to, &from, remap);
    } else if constexpr (detail::IsA<T, Ref>) {
        to = static_cast<decltype(to.Get())>(remap(from.Get()));
    } else if constexpr (detail::IsA<T, std::vector>) {
        to = T(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            CopyValue(to[i], from[i], remap);
    } else if constexpr (detail::IsA<T, NamedList>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            to[i].name = from[i].name;
            CopyValue(to[i].value, from[i].value, remap);
        }
    } else if constexpr (detail::IsA<T, std::optional>) {
        to.reset();
        if (from)
            CopyValue(to.emplace(), *from, remap);
    } else {
        to = from;
    }
}

template <class T>
const ValueKind& KindOf() {
    static const ValueKind kind{typeid(T),
                                // From the pools, as values are copied with what a battle makes by the thousand.
                                [] { return std::shared_ptr<void>(MakePooledShared<T>()); },
                                [](void* value, const Node& node, const ReadContext& context) {
                                    ReadValue(*static_cast<T*>(value), node, context);
                                },
                                [](void* to, const void* from, const Remap& remap) {
                                    CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
                                }};
    return kind;
}

} // namespace engine
