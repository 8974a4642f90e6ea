#pragma once

#include "engine/audio/Score.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

/// Synthesises scores on a worker thread, one at a time in the order they were asked for, so that the game's thread
/// only picks up finished samples. The game's thread may also need a score at once: one the worker has not begun is
/// then made there, and one under way is waited for, so that no score is made twice nor read while it is written.
/// Each is known by a number that the caller chooses. Its end stops the synthesis under way.
class SoundMaker {
public:
    using Key = std::uint64_t;

    SoundMaker();
    ~SoundMaker();
    SoundMaker(const SoundMaker&) = delete;
    SoundMaker& operator=(const SoundMaker&) = delete;

    /// Queues it behind the others, unless it is known.
    void Ask(Key key, const Score& score);
    /// Its samples if they are made; otherwise it is queued as Ask does, and nothing waits.
    std::optional<std::vector<float>> TakeIfMade(Key key, const Score& score);
    /// Its samples, now.
    std::vector<float> Take(Key key, const Score& score);
    /// All that the worker has finished since the last call.
    std::vector<std::pair<Key, std::vector<float>>> TakeMade();
    /// Whether the worker has anything left to make.
    bool IsBusy() const;

private:
    struct Job {
        enum class State { Waiting, Making, Made };

        Key key;
        Score score;
        State state = State::Waiting;
        std::vector<float> samples;
    };

    void Work(std::stop_token stop);
    std::list<Job>::iterator Find(Key key);

    mutable std::mutex mutex;
    std::condition_variable_any changed; ///< A job is waiting or made.
    std::list<Job> jobs;                 ///< Taken ones leave it.
    std::jthread worker;                 ///< Last, so that it starts after the rest and stops before.
};

} // namespace engine
