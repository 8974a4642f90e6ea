#pragma once

#include "engine/base/Failures.h"
#include "engine/base/Pooled.h"
#include "engine/base/Ref.h"
#include "engine/base/Scratch.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// What ties a handler or a timer to its owner.
struct Link {
    Ref<Object> owner;
    bool open = true;

    bool IsLive() const { return open && owner; }
};

/// The means to end a subscription or a timer early. Dropping it ends nothing: the owner's destruction does.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : link(std::move(link)) {}

    void Dispose() const {
        if (const auto held = link.lock())
            held->open = false;
    }
    bool IsActive() const {
        const auto held = link.lock();
        return held && held->IsLive();
    }

private:
    std::weak_ptr<Link> link;
};

/// A multicast event. Delivery is immediate, in order of attachment, and may nest. A handler attached during a
/// delivery misses it, and one detached during it is not called. A handler may destroy the signal.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    /// `handler` never runs after `owner` is destroyed. It does run while the owner is inactive.
    Subscription Subscribe(Object& owner, Handler handler) {
        std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
        entries.push_back(MakePooledShared<Entry>(Entry{{owner}, std::move(handler)}));
        return Subscription(entries.back());
    }

    /// Detaches every handler of `owner`.
    void Unsubscribe(const Object& owner) {
        for (const auto& entry : entries)
            entry->open = entry->open && entry->owner != &owner;
    }

    void Clear() {
        for (const auto& entry : entries)
            entry->open = false;
        entries.clear();
    }

    bool HasSubscribers() const {
        for (const auto& entry : entries)
            if (entry->IsLive())
                return true;
        return false;
    }

    void Raise(const Args&... args) const {
        if (entries.empty())
            return;
        Scratch<std::shared_ptr<Entry>> attached;
        attached->assign(entries.begin(), entries.end());
        for (const auto& entry : *attached)
            if (entry->IsLive())
                Guarded(entry->owner.Get(), [&] { entry->handler(args...); });
    }

private:
    struct Entry : Link {
        Handler handler;
    };
    // From the pools, as a signal is made with each thing that a battle makes by the thousand. Main thread only.
    PooledVector<std::shared_ptr<Entry>> entries;
};

} // namespace engine
