/*
 * Passes fields between two lists so that the memory of their strings is used again. Clear moves
 * them from `fields` to `spare`, and each Put gets one back through Next.
 */
#include "kits/local/FieldList.h"

namespace kits {

void FieldList::Clear() {
    // Going from the back leaves the first field on top of `spare`: after a, b, c, the next
    // event's first field gets a's memory, so events of the same shape find strings that are long
    // enough.
    for (; !fields.empty(); fields.pop_back())
        spare.push_back(std::move(fields.back()));
}

Parameter& FieldList::Next(std::string_view prefix, std::string_view name) {
    if (spare.empty()) {
        fields.emplace_back();
    } else {
        fields.push_back(std::move(spare.back()));
        spare.pop_back();
    }
    Parameter& field = fields.back();
    field.name.assign(prefix).append(name);
    // A reused field still holds an earlier event's value, so the caller must overwrite it.
    return field;
}

void FieldList::Put(std::string_view name, std::string_view text) {
    Parameter::Value& value = Next({}, name).value;
    // Assigning keeps the held string's buffer, where emplace would build a new string.
    if (std::string* held = std::get_if<std::string>(&value))
        held->assign(text);
    else
        value.emplace<std::string>(text);
}

void FieldList::Put(std::string_view name, bool flag) {
    Next({}, name).value = flag;
}

void FieldList::Put(std::string_view prefix, std::span<const Parameter> more) {
    for (const Parameter& parameter : more)
        Next(prefix, parameter.name).value = parameter.value;
}

} // namespace kits
