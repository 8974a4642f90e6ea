/*
 * Holds the described types and uses their tables to fill, check and copy objects whose class is
 * known only at run time. TypeBuilder adds fields and operations through the detail functions, and
 * RegisterType makes a type findable by name. ReadFields then takes a map node, finds the field
 * for each key, checks the written value and has the field's kind read it into the owner, before
 * it looks at what was left out. Values hold operation arguments in the same type-erased way,
 * through the kind's create, read and copy.
 */
#include "engine/reflect/TypeBuilder.h"

#include "engine/content/ContentFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <typeinfo>

namespace engine {
namespace {

// Created on first use, so a type can be registered during static initialisation. It holds bare
// pointers: a registered TypeInfo must stay alive and in place.
std::vector<const TypeInfo*>& Registry() {
    static std::vector<const TypeInfo*> types;
    return types;
}

// The pointer leads into the vector, so it holds only until members are added or removed.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

/// A derived class may describe a name again.
template <class Member>
void AddOrReplace(std::vector<Member>& members, Member member) {
    // The replacement goes to the end, not to the old place, because TypeBuilder's Limit, Within
    // and the like change the last element. It also starts afresh: limits set on the base's field
    // do not carry over.
    std::erase_if(members, [&](const Member& other) { return other.name == member.name; });
    members.push_back(std::move(member));
}

/// Each single value of a value, however deep in lists and maps it is written.
template <class Visit>
void ForEachScalar(const Node& node, Visit visit) {
    if (node.IsScalar())
        visit(node);
    else if (node.IsList())
        for (const Node& item : node.Items())
            ForEachScalar(item, visit);
    else if (node.IsMap())
        for (const Node::Entry& entry : node.Entries())
            ForEachScalar(entry.value, visit);
}

// True for a plain std::string only. A list of texts is not text here, so NotEmpty asks it for at
// least one item.
bool IsText(const FieldInfo& field) {
    return field.kind->type == typeid(std::string);
}

// Looks at the node before anything is read from it, so a refused value never reaches the owner.
void CheckLimit(const FieldInfo& field, const Node& value) {
    if (field.notEmpty && IsText(field) && (value.IsNull() || value.Text().empty()))
        value.Fail(fmt::format("'{}' must not be empty", field.name));
    if (field.notEmpty &&
        (value.IsNull() || (value.IsList() && value.Items().empty()) || (value.IsMap() && value.Entries().empty())))
        value.Fail(fmt::format("'{}' must list at least one", field.name));
    // A field without a range may not be a number at all, so AsNumber is asked only where a bound
    // was set.
    if (field.lowest > -std::numeric_limits<double>::infinity() ||
        field.highest < std::numeric_limits<double>::infinity())
        ForEachScalar(value, [&](const Node& number) {
            // Written as a negation so that NaN, which fails every comparison, is refused too.
            // Within(0, 1) accepts 1, and in the list [0.5, 1.5] it blames the second item.
            if (!(number.AsNumber() >= field.lowest && number.AsNumber() <= field.highest))
                number.Fail(fmt::format("'{}' must be from {:.10g} to {:.10g}, not {}", field.name, field.lowest,
                                        field.highest, number.Text()));
        });
    switch (field.limit) {
    case FieldLimit::None: break;
    case FieldLimit::Positive:
        ForEachScalar(value, [&](const Node& number) {
            if (!(number.AsNumber() > 0))
                number.Fail(fmt::format("'{}' must be more than 0, not {}", field.name, number.Text()));
        });
        break;
    case FieldLimit::NotNegative:
        ForEachScalar(value, [&](const Node& number) {
            if (!(number.AsNumber() >= 0))
                number.Fail(fmt::format("'{}' must be 0 or more, not {}", field.name, number.Text()));
        });
        break;
    case FieldLimit::InsideFolder:
        ForEachScalar(value, [&](const Node& path) {
            if (!ContentFolder::StaysInside(path.Text()))
                path.Fail(fmt::format("'{}': the path '{}' leaves the content folder", field.name, path.Text()));
        });
        break;
    }
    // Last, so that a check that reads content is given only paths that stay inside the folder.
    if (field.checkText)
        ForEachScalar(value, [&](const Node& text) {
            try {
                field.checkText(text.Text());
            } catch (const ContentError&) {
                // Passed on unchanged, while other exceptions gain the field's name and the text's
                // place below.
                throw;
            } catch (const std::exception& error) {
                text.Fail(fmt::format("'{}': {}", field.name, error.what()));
            }
        });
}

/// The field's number, if it is one.
std::optional<double> NumberIn(const FieldInfo& field, void* owner) {
    // Only a plain int, float or double counts. Vectors, lists and optionals give nullopt, so
    // ReadFields does not range-check their defaults.
    const std::type_info& type = field.kind->type;
    void* address = field.Address(owner);
    if (type == typeid(int))
        return *static_cast<const int*>(address);
    if (type == typeid(float))
        return *static_cast<const float*>(address);
    if (type == typeid(double))
        return *static_cast<const double*>(address);
    return std::nullopt;
}

} // namespace

Value Value::Read(const ValueKind& kind, const Node& node, const ReadContext& context) {
    // The new storage is owned before it is filled, so it is released if reading throws. The kind
    // is kept by address and must outlive the value.
    const Value value{&kind, kind.create()};
    kind.read(value.data.get(), node, context);
    return value;
}

// Fills separate storage, with references to objects passed through `remap`; the original is
// unchanged.
Value Value::Copy(const Remap& remap) const {
    const Value copy{kind, kind->create()};
    kind->copy(copy.data.get(), data.get(), remap);
    return copy;
}

std::vector<Value> OperationInfo::ReadArguments(const Node& with, const ReadContext& context) const {
    // With one parameter the whole node is the argument: [1, 2, 3] for a Vec3 is one value, not
    // three. With two parameters, [3, 4] is split into its items, and a lone scalar fails the
    // count.
    const bool isSingle = with.IsScalar() || (with && parameters.size() == 1);
    const std::vector<Node> written = isSingle ? std::vector{with} : with.Items();
    if (written.size() != parameters.size())
        with.Fail(fmt::format("'{}' takes {} argument(s), not {}", name, parameters.size(), written.size()));
    std::vector<Value> arguments;
    for (std::size_t i = 0; i < written.size(); ++i)
        arguments.push_back(Value::Read(*parameters[i], written[i], context));
    return arguments;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindNamed(operations, operationName);
}

// The owner must already be constructed, since fields that content omits keep the values they
// have.
void TypeInfo::ReadFields(void* owner, const Node& node, const ReadContext& context,
                          std::string_view reservedKey) const {
    for (const auto& [key, value] : node.Entries()) {
        // The caller handles this key itself; without the skip it would be refused as an unknown
        // field.
        if (key == reservedKey)
            continue;
        const FieldInfo* field = FindField(key);
        if (!field) {
            std::vector<std::string_view> known;
            for (const FieldInfo& each : fields)
                known.push_back(each.name);
            value.Fail(fmt::format("{} has no field '{}'; it has {}", name, key, fmt::join(known, ", ")));
        }
        CheckLimit(*field, value);
        field->kind->read(field->Address(owner), value, context);
    }
    for (const FieldInfo& field : fields) {
        // A key written with a null value counts as left out here, so it does not satisfy a
        // required field.
        if (!node[field.name].IsNull())
            continue;
        if (field.required)
            node.Fail(fmt::format("{} needs '{}'", name, field.name));
        if (field.notEmpty && IsText(field) && static_cast<std::string*>(field.Address(owner))->empty())
            node.Fail(fmt::format("{} needs '{}', which is empty unless written", name, field.name));
        // A value that its field's range rules out where it is written is no better where it is left out.
        if (const std::optional<double> number = NumberIn(field, owner);
            number && !(*number >= field.lowest && *number <= field.highest))
            node.Fail(fmt::format("{} needs '{}' from {:.10g} to {:.10g}, since it is {} unless written", name,
                                  field.name, field.lowest, field.highest, *number));
    }
}

void TypeInfo::CopyFields(void* to, const void* from, const Remap& remap) const {
    // The cast is needed because Address takes a mutable pointer; the kind's copy receives the
    // source as const again.
    for (const FieldInfo& field : fields)
        field.kind->copy(field.Address(to), field.Address(const_cast<void*>(from)), remap);
}

const TypeInfo* FindType(std::string_view name) {
    const TypeInfo* byShortName = nullptr;
    int matches = 0;
    for (const TypeInfo* type : Registry()) {
        if (type->fullName == name)
            return type;
        if (type->name == name) {
            byShortName = type;
            ++matches;
        }
    }
    return matches == 1 ? byShortName : nullptr;
}

void RegisterType(const TypeInfo& type) {
    // A second entry for the same type would make its short name look ambiguous to FindType.
    if (std::ranges::count(Registry(), &type) == 0)
        Registry().push_back(&type);
}

// Reaches registered types only, and puts back the values their fields had when the type was
// described.
void ResetClassFields() {
    for (const TypeInfo* type : Registry())
        for (const ClassFieldInfo& field : type->classFields)
            field.reset();
}

namespace detail {

void NameType(TypeInfo& info, const std::type_info& type) {
    static std::size_t count = 0;
    info.number = count++;
    info.fullName = NameOf(type);
    // Without a dot, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    // "a.Door" becomes "Door".
    info.name = info.fullName.substr(info.fullName.rfind('.') + 1);
}

void AddField(TypeInfo& info, const char* name, const ValueKind& kind, Marker marker,
              void* (*access)(void*, std::ptrdiff_t), std::ptrdiff_t member) {
    // Starts without requirement or limits; the builder calls that follow set them on this entry.
    AddOrReplace(info.fields, {name, &kind, marker, false, FieldLimit::None, false, access, member});
}

void AddOperation(TypeInfo& info, const char* name, std::initializer_list<const ValueKind*> parameters, Marker marker,
                  std::function<void(Object&, std::span<const Value>)> invoke) {
    AddOrReplace(info.operations, {name, parameters, marker, std::move(invoke)});
}

std::string ValueText(bool value) {
    return value ? "True" : "False";
}

std::string ValueText(int value) {
    return std::to_string(value);
}

std::string ValueText(float value) {
    // Gives the shortest text that reads back as the same float: 0.1f becomes "0.1", where
    // std::to_string would give "0.100000".
    return fmt::format("{}", value);
}

std::string ValueText(const std::string& value) {
    return value;
}

std::string ReferenceText(Handle handle) {
    // The handle is resolved at each call, so one that no longer leads to an object reads "null".
    const Object* object = handle.Resolve();
    return object ? object->Path() : "null";
}

} // namespace detail
} // namespace engine
