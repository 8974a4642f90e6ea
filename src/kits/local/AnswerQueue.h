#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace kits {

/// Holds a kit's answers back until a later frame than the one that asked.
class AnswerQueue {
public:
    void Post(std::function<void()> answer);
    /// Once a frame. An exception ends its answer alone.
    void Deliver();

private:
    struct Answer {
        std::int64_t postedFrame;
        std::function<void()> run;
    };
    std::deque<Answer> waiting;
};

} // namespace kits
