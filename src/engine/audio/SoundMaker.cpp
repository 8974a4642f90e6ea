/*
 * Synthesises sounds on a worker thread and hands the samples back by key. A job goes from Waiting
 * to Making to Made and leaves the list when its samples are taken. The mutex guards the list and
 * the states, and is released during synthesis so that callers are not held up by it.
 */
#include "engine/audio/SoundMaker.h"

#include "engine/audio/Synthesizer.h"

#include <algorithm>

namespace engine {

SoundMaker::SoundMaker() : worker([this](std::stop_token stop) { Work(stop); }) {}

SoundMaker::~SoundMaker() {
    // Wakes the worker if it waits, and reaches a synthesis under way through its stop token.
    worker.request_stop();
}

void SoundMaker::Ask(Key key, const Score& score) {
    const std::scoped_lock lock(mutex);
    // A key that is already queued, being made or finished is not queued twice.
    if (Find(key) != jobs.end())
        return;
    jobs.push_back({key, score});
    changed.notify_all();
}

// The first call queues the job and gives nothing; a later one takes the samples once they are
// made.
std::optional<std::vector<float>> SoundMaker::TakeIfMade(Key key, const Score& score) {
    const std::scoped_lock lock(mutex);
    const auto job = Find(key);
    if (job == jobs.end()) {
        jobs.push_back({key, score});
        changed.notify_all();
        return std::nullopt;
    }
    if (job->state != Job::State::Made)
        return std::nullopt;
    std::vector<float> samples = std::move(job->samples);
    jobs.erase(job);
    return samples;
}

std::vector<float> SoundMaker::Take(Key key, const Score& score) {
    std::unique_lock lock(mutex);
    auto job = Find(key);
    if (job == jobs.end() || job->state == Job::State::Waiting) {
        // Removed so that the worker doesn't make the same sound again while this thread makes it.
        if (job != jobs.end())
            jobs.erase(job);
        lock.unlock();
        return Synthesize(score);
    }
    // The worker has begun this job, so waiting for it saves starting over. The iterator stays
    // valid while other jobs come and go, as the jobs are in a list.
    changed.wait(lock, [&] { return job->state == Job::State::Made; });
    std::vector<float> samples = std::move(job->samples);
    jobs.erase(job);
    return samples;
}

std::vector<std::pair<SoundMaker::Key, std::vector<float>>> SoundMaker::TakeMade() {
    const std::scoped_lock lock(mutex);
    std::vector<std::pair<Key, std::vector<float>>> made;
    std::erase_if(jobs, [&](Job& job) {
        if (job.state != Job::State::Made)
            return false;
        made.emplace_back(job.key, std::move(job.samples));
        return true;
    });
    return made;
}

bool SoundMaker::IsBusy() const {
    const std::scoped_lock lock(mutex);
    // Finished jobs that nobody has taken yet don't count.
    return std::ranges::any_of(jobs, [](const Job& job) { return job.state != Job::State::Made; });
}

void SoundMaker::Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (true) {
        const auto waiting = [&] { return std::ranges::find(jobs, Job::State::Waiting, &Job::state); };
        // Gives false only when a stop is requested and no job is waiting.
        if (!changed.wait(lock, stop, [&] { return waiting() != jobs.end(); }))
            return;
        // The job stays in the list while it is made: no other thread changes or takes a job that is being made,
        // and a list keeps each in its place whatever else comes and goes.
        Job& job = *waiting();
        // Set under the lock, so that Take waits for this job from now on and doesn't erase it.
        job.state = Job::State::Making;
        lock.unlock();
        std::vector<float> samples = Synthesize(job.score, stop);
        lock.lock();
        job.samples = std::move(samples);
        job.state = Job::State::Made;
        changed.notify_all();
    }
}

// The caller must hold the mutex, and go on holding it while it uses the result.
std::list<SoundMaker::Job>::iterator SoundMaker::Find(Key key) {
    return std::ranges::find(jobs, key, &Job::key);
}

} // namespace engine
