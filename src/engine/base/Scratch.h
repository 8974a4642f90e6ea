#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// A list for the length of a call, whose memory is kept for the next one, so that a steady frame asks the heap for
/// nothing. Calls may nest: each takes a list of its own, empty. On the main thread, like the objects it lists.
template <class T>
class Scratch {
public:
    Scratch() {
        std::vector<std::vector<T>>& spare = Spare();
        if (spare.empty()) {
            list.reserve(FirstRoom);
        } else {
            list = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~Scratch() {
        list.clear();
        // The roomiest comes next, so that a call that needs a long list is seldom lent a short one.
        std::vector<std::vector<T>>& spare = Spare();
        const auto place = std::ranges::upper_bound(spare, list.capacity(), {},
                                                    [](const std::vector<T>& each) { return each.capacity(); });
        spare.insert(place, std::move(list));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return list; }
    std::vector<T>* operator->() { return &list; }

private:
    /// A new list's room: most calls list fewer, and a list that grows in the middle of a battle asks the heap.
    static constexpr std::size_t FirstRoom = 64;

    /// Kept for the whole process rather than for a run: it holds empty lists, which carry nothing of one run into the
    /// next but their room, and a list may be lent while objects are destroyed after the run has ended.
    static std::vector<std::vector<T>>& Spare() {
        static std::vector<std::vector<T>> lists;
        return lists;
    }

    std::vector<T> list;
};

} // namespace engine
