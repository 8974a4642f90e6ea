/*
 * Resolves a call written in content to an object, an operation and converted arguments, then
 * makes that call on demand. Read does all the name lookup, so Invoke works only with what was
 * stored. A copy gets its target and arguments through the remap, which ties it to the copied
 * objects.
 */
#include "engine/scene/BoundEvent.h"

#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace engine {
namespace {

struct Callee {
    Object* target = nullptr;
    const OperationInfo* operation = nullptr;
};

/// `call` is "Operation" or "Type.Operation".
Callee FindCallee(Object& target, std::string_view call) {
    // Splits at the last dot: "A.B.Run" gives type "A.B" and operation "Run". With no dot, npos +
    // 1 wraps to 0, so the whole text is the operation.
    const std::size_t dot = call.rfind('.');
    const std::string_view typeName = dot == std::string_view::npos ? "" : call.substr(0, dot);
    const std::string_view operation = call.substr(dot + 1);
    if (auto* component = dynamic_cast<Component*>(&target))
        return {component, component->GetType().FindOperation(operation)};

    auto& object = static_cast<SceneObject&>(target);
    // Looked up by the whole text and before the components, so the object's own operation wins
    // over a component's of the same name.
    if (const OperationInfo* own = TypeOf<SceneObject>().FindOperation(call))
        return {&object, own};
    // The first component with a match wins, so two components of one type are told apart only by
    // their order.
    for (const auto& component : object.Components()) {
        const TypeInfo& type = component->GetType();
        if (typeName.empty() || type.name == typeName || type.fullName == typeName)
            if (const OperationInfo* found = type.FindOperation(operation))
                return {component.get(), found};
    }
    return {};
}

} // namespace

void BoundCall::Read(const Node& node, const ReadContext& context, const ValueKind* passed) {
    node.AllowKeys({"target", "call", "with"});
    static const ObjectKind anything{typeid(Object), false, [](Object&) { return true; }, nullptr};
    Object* object = node["target"] ? detail::ReadReference(anything, node["target"], context) : context.holder;
    if (!object || !node["call"])
        node.Fail("a call needs a `target` and the name to `call`");
    const Callee callee = FindCallee(*object, node["call"].Text());
    if (!callee.operation)
        node.Fail(fmt::format("{} has no operation '{}'", object->Path(), node["call"].Text()));
    target = callee.target;
    operation = callee.operation;

    // Holds only for exactly one parameter whose kind is the very same ValueKind object, as
    // pointers are compared.
    const bool takesPassed = passed && operation->parameters == std::vector{passed};
    if (node["with"]) {
        std::vector<Value> written = operation->ReadArguments(node["with"], context);
        arguments.assign(std::make_move_iterator(written.begin()), std::make_move_iterator(written.end()));
    } else if (!operation->parameters.empty() && !takesPassed)
        node.Fail(fmt::format("'{}' needs its arguments in `with`", operation->name));

    if (!operation->check || arguments.empty())
        return;
    // The deferred check holds copies of the call and the node, because the vector in BoundEventOf
    // may move its calls as it grows.
    if (context.checks)
        context.checks->push_back([call = *this, node] { call.CheckArguments(node); });
    else
        CheckArguments(node);
}

void BoundCall::CheckArguments(const Node& place) const {
    try {
        operation->check(*target, arguments);
    } catch (const std::exception& error) {
        place.Fail(error.what());
    }
}

void BoundCall::CopyFrom(const BoundCall& from, const Remap& remap) {
    target = remap(from.target.Get());
    operation = from.operation;
    arguments.clear();
    for (const Value& argument : from.arguments)
        arguments.push_back(argument.Copy(remap));
}

void BoundCall::Invoke(const Value* passed) const {
    Object* object = target.Get();
    if (!object)
        return;
    // Arguments from `with` take precedence: one parameter and none stored gives 0 < 1, so the
    // passed value is used; one stored gives 1 < 1, so it is not.
    const bool usesPassed = passed && arguments.size() < operation->parameters.size();
    Guarded(object, [&] { operation->invoke(*object, usesPassed ? std::span(passed, 1) : std::span(arguments)); });
}

} // namespace engine
