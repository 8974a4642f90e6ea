#pragma once

#include "engine/reflect/Codec.h"

#include <bit>

namespace engine {

namespace detail {
/// An operation takes objects as `T&`, `T*` or `Ref<T>`; content holds all three as a Ref.
template <class Parameter>
struct Argument {
    using Bare = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<Parameter>>>;
    static constexpr bool IsObject = std::is_base_of_v<Object, Bare>;
    using Stored = std::conditional_t<IsObject, Ref<Bare>, Bare>;

    static decltype(auto) Unpack(const Value& value) {
        const Stored& stored = *static_cast<const Stored*>(value.data.get());
        if constexpr (std::is_pointer_v<Parameter>)
            return stored.Get();
        else if constexpr (IsObject)
            return *stored;
        else
            return stored;
    }
};

std::string ValueText(bool value);
std::string ValueText(int value);
std::string ValueText(float value);
std::string ValueText(const std::string& value);
std::string ReferenceText(Handle handle);
} // namespace detail

/// What a class's Describe is given. That one table serves loading, cloning, bound events, animation and the debug
/// overlay. A field that is not described keeps its default in every copy.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    /// Takes over the fields, operations and order of a described base class. Call it first.
    template <class Base>
    TypeBuilder& Extends() {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Object, Base>);
        info.fields = TypeOf<Base>().fields;
        info.operations = TypeOf<Base>().operations;
        info.order = TypeOf<Base>().order;
        return *this;
    }

    template <class V, class Owner>
    TypeBuilder& Field(const char* name, V Owner::*member, Marker marker = Marker::None) {
        const V T::*own = member;
        detail::AddField(info, name, KindOf<V>(), marker, &Access<V>, std::bit_cast<std::ptrdiff_t>(own));
        return *this;
    }

    /// A field that content must give.
    template <class V, class Owner>
    TypeBuilder& Required(const char* name, V Owner::*member) {
        Field(name, member);
        info.fields.back().required = true;
        return *this;
    }

    /// For the field just described: what its meaning rules out. Loading refuses it with the place it was written.
    TypeBuilder& Limit(FieldLimit limit) {
        info.fields.back().limit = limit;
        return *this;
    }
    /// For the field just described: the range, both ends included, outside which its meaning breaks down.
    TypeBuilder& Within(double lowest, double highest) {
        info.fields.back().lowest = lowest;
        info.fields.back().highest = highest;
        return *this;
    }
    /// For the field just described: `check` is given each text that content writes for it, alone or in a list, and
    /// throws what rules it out, such as a key that a table lacks. Loading refuses it with the place it was written.
    TypeBuilder& CheckedBy(void (*check)(const std::string& text)) {
        info.fields.back().checkText = check;
        return *this;
    }
    /// For the field just described: a list or a text that must hold something, where it is written and, for a text,
    /// where it is left out: a key that saves hold, or a caption that is shown.
    TypeBuilder& NotEmpty() {
        info.fields.back().notEmpty = true;
        return *this;
    }

    /// Lets bound events and clips call a member function by name. Its result is dropped.
    template <class Result, class Owner, class... Parameters>
    TypeBuilder& Operation(const char* name, Result (Owner::*member)(Parameters...), Marker marker = Marker::None) {
        return AddOperation<Parameters...>(name, member, marker, std::index_sequence_for<Parameters...>());
    }
    template <class Result, class Owner, class... Parameters>
    TypeBuilder& Operation(const char* name, Result (Owner::*member)(Parameters...) const,
                           Marker marker = Marker::None) {
        return AddOperation<Parameters...>(name, member, marker, std::index_sequence_for<Parameters...>());
    }

    /// For the operation just described, which takes one argument: `check` is given what content writes for it, once
    /// the target is loaded. An exception becomes a content error at the call's place.
    template <class Parameter>
    TypeBuilder& CheckedBy(void (T::*check)(Parameter) const) {
        info.operations.back().check = [check](const Object& target, std::span<const Value> arguments) {
            (static_cast<const T&>(target).*check)(detail::Argument<Parameter>::Unpack(arguments.front()));
        };
        return *this;
    }

    /// A public static member (bool, int, float, text or Ref). Each new engine puts it back to its first value.
    template <class V>
    TypeBuilder& ClassField(const char* name, V& variable) {
        const auto text = [&variable] {
            if constexpr (detail::IsA<V, Ref>)
                return detail::ReferenceText(variable.GetHandle());
            else
                return detail::ValueText(variable);
        };
        info.classFields.push_back({name, text, [&variable, first = variable] { variable = first; }});
        return *this;
    }

    /// Lower numbers get their callbacks first; the default is 0.
    TypeBuilder& Order(int order) {
        info.order = order;
        return *this;
    }

    /// For an asset: where no YAML has its path, the file with this extension (".svg") goes to OnFileRead.
    TypeBuilder& FileExtension(const char* extension) {
        info.fileExtension = extension;
        return *this;
    }

private:
    template <class V>
    static void* Access(void* owner, std::ptrdiff_t member) {
        if constexpr (std::is_base_of_v<Object, T>)
            return &(static_cast<T*>(static_cast<Object*>(owner))->*std::bit_cast<V T::*>(member));
        else
            return &(static_cast<T*>(owner)->*std::bit_cast<V T::*>(member));
    }

    template <class... Parameters, class Member, std::size_t... Index>
    TypeBuilder& AddOperation(const char* name, Member member, Marker marker, std::index_sequence<Index...>) {
        detail::AddOperation(info, name, {&KindOf<typename detail::Argument<Parameters>::Stored>()...}, marker,
                             [member](Object& target, [[maybe_unused]] std::span<const Value> arguments) {
                                 (static_cast<T&>(target).*
                                  member)(detail::Argument<Parameters>::Unpack(arguments[Index])...);
                             });
        return *this;
    }

    TypeInfo& info;
};

template <class T>
TypeInfo BuildType() {
    TypeInfo info;
    detail::NameType(info, typeid(T));
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Object>(new T()); };
    TypeBuilder<T> builder(info);
    T::Describe(builder);
    return info;
}

/// Lets content name these component and asset classes.
template <Described... Types>
void RegisterTypes() {
    (RegisterType(TypeOf<Types>()), ...);
}

} // namespace engine
