#pragma once

#include <vector>

namespace engine {

/// A list for the length of a call, whose memory is kept for the next one, so that a steady frame asks the heap for
/// nothing. Calls may nest: each takes a list of its own, empty. On the main thread, like the objects it lists.
template <class T>
class Scratch {
public:
    Scratch() {
        std::vector<std::vector<T>>& spare = Spare();
        if (!spare.empty()) {
            list = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~Scratch() {
        list.clear();
        Spare().push_back(std::move(list));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return list; }
    std::vector<T>* operator->() { return &list; }

private:
    static std::vector<std::vector<T>>& Spare() {
        static std::vector<std::vector<T>> lists;
        return lists;
    }

    std::vector<T> list;
};

} // namespace engine
