#pragma once

#include "engine/base/Signal.h"
#include "engine/time/Timers.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

/// The messages of one type, as a subscriber wants them. Each operator gives a new stream.
template <class Message>
class Stream {
public:
    using Handler = std::function<void(const Message&)>;
    using Source = std::function<Subscription(Object& owner, Handler)>;

    /// No stream: tests false, and subscribing to it throws.
    Stream() = default;
    explicit Stream(Source source) : source(std::move(source)) {}

    explicit operator bool() const { return static_cast<bool>(source); }

    /// `handler` takes the message, or nothing.
    template <class Callable>
    Subscription Subscribe(Object& owner, Callable handler) const {
        if constexpr (std::is_invocable_v<Callable, const Message&>)
            return source(owner, std::move(handler));
        else
            return source(owner, [handler](const Message&) { handler(); });
    }

    Stream Where(std::function<bool(const Message&)> test) const {
        return Stream([source = source, test](Object& owner, Handler handler) {
            return source(owner, [test, handler](const Message& message) {
                if (test(message))
                    handler(message);
            });
        });
    }

    /// Only the first message.
    Stream First() const {
        return Stream([source = source](Object& owner, Handler handler) {
            const auto self = std::make_shared<Subscription>();
            return *self = source(owner, [self, handler](const Message& message) {
                self->Dispose();
                handler(message);
            });
        });
    }

    /// The last message of a burst, once `seconds` of game time have passed without another.
    Stream Debounce(float seconds) const { return Debounced(&Timers::After, seconds); }
    Stream DebounceFrames(int frames) const { return Debounced(&Timers::AfterFrames, frames); }

private:
    template <class Span>
    Stream Debounced(Subscription (*after)(Object&, Span, std::function<void()>), Span quiet) const {
        return Stream([source = source, after, quiet](Object& owner, Handler handler) {
            struct State {
                Subscription self, timer;
            };
            const auto state = std::make_shared<State>();
            return state->self = source(owner, [=, &owner](const Message& message) {
                       state->timer.Dispose();
                       state->timer = after(owner, quiet, [state, handler, message] {
                           if (state->self.IsActive())
                               handler(message);
                       });
                   });
        });
    }

    Source source;
};

/// One channel for each message type, with the delivery rules of Signal. Destroying it ends every subscription.
class MessageBroker {
public:
    template <class Message>
    void Publish(const Message& message) const {
        if (const auto found = channels.find(typeid(Message)); found != channels.end())
            static_cast<Signal<Message>*>(found->second.get())->Raise(message);
    }

    template <class Message>
    Stream<Message> Receive() {
        std::shared_ptr<void>& slot = channels[typeid(Message)];
        if (!slot)
            slot = std::make_shared<Signal<Message>>();
        const std::weak_ptr channel = std::static_pointer_cast<Signal<Message>>(slot);
        return Stream<Message>([channel](Object& owner, typename Stream<Message>::Handler handler) {
            const auto signal = channel.lock();
            return signal ? signal->Subscribe(owner, std::move(handler)) : Subscription();
        });
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> channels;
};

} // namespace engine
