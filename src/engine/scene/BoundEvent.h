#pragma once

#include "engine/base/Signal.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// One operation of one object, with its arguments. Content writes {target: Door, call: SetActive, with: false}.
/// `target` defaults to the holder; `call` is searched on the object and its components, or written Type.Operation.
class BoundCall {
public:
    void Read(const Node& node, const ReadContext& context) { Read(node, context, nullptr); }
    /// Without `with`, an operation that takes one value of the kind `passed` gets the one given to Invoke.
    void Read(const Node& node, const ReadContext& context, const ValueKind* passed);
    void CopyFrom(const BoundCall& from, const Remap& remap);

    /// Does nothing once the target is destroyed. An exception ends this call alone.
    void Invoke(const Value* passed = nullptr) const;

private:
    void CheckArguments(const Node& place) const;

    Ref<Object> target;
    const OperationInfo* operation = nullptr;
    // From the pools, as a copy is made with each animator's rig.
    PooledVector<Value> arguments;
};

/// An event whose handlers content binds (one call or a list), and to which code may subscribe as well. It carries
/// nothing or one value.
template <class... Payload>
class BoundEventOf : public Signal<Payload...> {
    static_assert(sizeof...(Payload) <= 1);

public:
    /// Runs the bound calls, then the subscribers.
    void Invoke(const Payload&... payload) const {
        for (const BoundCall& call : calls) {
            if constexpr (sizeof...(Payload) == 0) {
                call.Invoke();
            } else {
                const Value passed{&KindOf<Payload...>(), std::make_shared<Payload...>(payload...)};
                call.Invoke(&passed);
            }
        }
        this->Raise(payload...);
    }

    void Read(const Node& node, const ReadContext& context) {
        const ValueKind* passed = nullptr;
        ((passed = &KindOf<Payload>()), ...);
        calls.clear();
        for (const Node& call : node.OneOrMany())
            calls.emplace_back().Read(call, context, passed);
    }
    void CopyFrom(const BoundEventOf& from, const Remap& remap) { CopyValue(calls, from.calls, remap); }

private:
    std::vector<BoundCall> calls;
};

using BoundEvent = BoundEventOf<>;

} // namespace engine
