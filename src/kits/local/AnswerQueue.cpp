/*
 * Stamps each posted answer with the current frame, and runs it, oldest first, in a Deliver of a
 * later frame.
 */
#include "kits/local/AnswerQueue.h"

#include "engine/base/Failures.h"
#include "engine/time/Time.h"

namespace kits {

void AnswerQueue::Post(std::function<void()> answer) {
    waiting.push_back({engine::Time::FrameCount(), std::move(answer)});
}

void AnswerQueue::Deliver() {
    // An answer posted by a running one carries this frame's number, so the loop stops there
    // instead of going on without end.
    while (!waiting.empty() && waiting.front().postedFrame < engine::Time::FrameCount()) {
        const Answer answer = std::move(waiting.front());
        waiting.pop_front();
        engine::Guarded(&engine::Process(), answer.run);
    }
}

} // namespace kits
