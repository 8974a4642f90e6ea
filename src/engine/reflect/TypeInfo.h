#pragma once

#include "engine/base/Object.h"
#include "engine/base/TypeName.h"

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Asset;
class Node;
class SceneObject;

/// Where a value is being read.
struct ReadContext {
    SceneObject* holder = nullptr; ///< Names of objects are searched from here; null in an asset.
    /// Takes the checks that must wait until the whole tree is read; null when it has been.
    std::vector<std::function<void()>>* checks = nullptr;
};

/// While a tree is copied: gives the copy of an object inside the tree, and any other object unchanged.
class Remap {
public:
    virtual Object* operator()(Object* original) const = 0;

protected:
    ~Remap() = default;
};

/// How values of one C++ type are made, read from content and copied. See KindOf.
struct ValueKind {
    const std::type_info& type;
    std::shared_ptr<void> (*create)();
    void (*read)(void* value, const Node& node, const ReadContext& context);
    void (*copy)(void* to, const void* from, const Remap& remap);
};

/// A value of any described kind.
struct Value {
    const ValueKind* kind = nullptr;
    std::shared_ptr<void> data;

    static Value Read(const ValueKind& kind, const Node& node, const ReadContext& context);
    Value Copy(const Remap& remap) const;
};

/// What the debug overlay does with a member.
enum class Marker { None, ConsoleField, ConsoleFunction, DebugField };

/// What a field's meaning rules out, beyond what its type does, where content writes it. A number limit holds for
/// every number of a vector or list.
enum class FieldLimit {
    None,
    Positive,    ///< More than 0: a health, a period, a speed, a scale or a size.
    NotNegative, ///< 0 or more: a cost, a price, a count.
    InsideFolder ///< A path below the content folder: neither absolute nor with "..".
};

struct FieldInfo {
    std::string name;
    const ValueKind* kind = nullptr;
    Marker marker = Marker::None;
    bool required = false; ///< Content must give it.
    FieldLimit limit = FieldLimit::None;
    bool notEmpty = false; ///< Where written, a list, map or text must hold something; a text also where left out.

    /// `owner` is the Object*, or the address of a plain record.
    void* Address(void* owner) const { return access(owner, member); }
    /// The field of `owner`, or null when it is not a `V`. Call OnFieldsChanged after writing it.
    template <class V>
    V* As(Object& owner) const {
        return kind->type == typeid(V) ? static_cast<V*>(Address(&owner)) : nullptr;
    }

    void* (*access)(void* owner, std::ptrdiff_t member) = nullptr;
    std::ptrdiff_t member = 0; ///< The bits of a pointer to the member.
    /// Where written, every number must lie from `lowest` to `highest`, both included.
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    /// Given each text written for the field, it throws what rules the text out. Loading refuses it at its place.
    void (*checkText)(const std::string& text) = nullptr;
};

/// A member function that content may call by name.
struct OperationInfo {
    std::string name;
    std::vector<const ValueKind*> parameters;
    Marker marker = Marker::None;
    std::function<void(Object& target, std::span<const Value> arguments)> invoke;
    /// Throws for arguments that content must not give; may be empty.
    std::function<void(const Object& target, std::span<const Value> arguments)> check;

    /// Reads `with`: nothing, the one argument, or a list of them.
    std::vector<Value> ReadArguments(const Node& with, const ReadContext& context) const;
};

/// A public static member.
struct ClassFieldInfo {
    std::string name;
    std::function<std::string()> text;
    std::function<void()> reset;
};

/// What one Describe says of a class, with what it inherits first.
struct TypeInfo {
    std::string name;       ///< Without namespaces.
    std::string fullName;   ///< With dots, as in "KestroLibrary.Rotator".
    std::size_t number = 0; ///< Counts the described classes, in no fixed order.
    int order = 0;          ///< Lower numbers get their callbacks first.
    std::string fileExtension;
    std::unique_ptr<Object> (*create)() = nullptr; ///< Null for abstract classes and plain records.
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<ClassFieldInfo> classFields; ///< Its own only.

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    /// Reads a map of fields into `owner`; an unknown key fails unless it is `reservedKey`.
    void ReadFields(void* owner, const Node& node, const ReadContext& context, std::string_view reservedKey = {}) const;
    void CopyFields(void* to, const void* from, const Remap& remap) const;
};

/// Registered types, by full name, or by short name where only one type has it. Null when there is none.
const TypeInfo* FindType(std::string_view name);
void RegisterType(const TypeInfo& type);
/// Puts every registered class-wide field back to its first value.
void ResetClassFields();

template <class T>
concept Described = requires(TypeBuilder<T>& builder) {
    T::Describe(builder);
};

namespace detail {
void NameType(TypeInfo& info, const std::type_info& type);
void AddField(TypeInfo& info, const char* name, const ValueKind& kind, Marker marker,
              void* (*access)(void*, std::ptrdiff_t), std::ptrdiff_t member);
void AddOperation(TypeInfo& info, const char* name, std::initializer_list<const ValueKind*> parameters, Marker marker,
                  std::function<void(Object&, std::span<const Value>)> invoke);
} // namespace detail

/// Runs the class's Describe. Defined in TypeBuilder.h.
template <class T>
TypeInfo BuildType();

template <Described T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = BuildType<T>();
    return info;
}

/// The class that a reference asks for.
struct ObjectKind {
    const std::type_info& type;
    bool isAsset;
    bool (*accepts)(Object& object);
    const TypeInfo& (*described)(); ///< An asset's class when its file names none; may be null.
};

template <class T>
const ObjectKind& ObjectKindOf() {
    static const ObjectKind kind{typeid(T), std::is_base_of_v<Asset, T>,
                                 [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; },
                                 []() -> const TypeInfo& (*)() {
                                     if constexpr (std::is_base_of_v<Asset, T> && Described<T>)
                                         return &TypeOf<T>;
                                     else
                                         return nullptr;
                                 }()};
    return kind;
}

} // namespace engine
