/*
 * Reports initialization through the answer queue instead of from within Initialize, so
 * IsInitialized stays false until the posted answer runs.
 */
#pragma once

#include "kits/SocialKit.h"
#include "kits/local/AnswerQueue.h"
#include "kits/local/EventJournal.h"

namespace kits {

/// Writes the app's activation to a sink.
class LocalSocial : public SocialKit {
public:
    LocalSocial(EventSink& sink, AnswerQueue& answers) : sink(sink), answers(answers) {}

    bool IsInitialized() const override { return initialized; }
    // The second callback is never called. The flag is set before onFinished, so that the callback
    // already sees it; the answer captures this object, which must still exist when it runs.
    void Initialize(std::function<void()> onFinished, std::function<void(bool)>) override {
        answers.Post([this, onFinished] {
            initialized = true;
            onFinished();
        });
    }
    void ActivateApp() override { sink.Write("social", "ActivateApp"); }

private:
    EventSink& sink;
    AnswerQueue& answers;
    bool initialized = false;
};

} // namespace kits
