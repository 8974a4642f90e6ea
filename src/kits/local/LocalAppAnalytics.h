#pragma once

#include "kits/AppAnalyticsKit.h"
#include "kits/local/AnswerQueue.h"
#include "kits/local/EventJournal.h"

namespace kits {

/// Writes the app-analytics events to a sink.
class LocalAppAnalytics : public AppAnalyticsKit {
public:
    LocalAppAnalytics(EventSink& sink, AnswerQueue& answers) : sink(sink), answers(answers) {}

    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void StartApp() override;
    void Send(const std::string& name, const Parameters& parameters) override;

private:
    /// Runs on the worker thread. A sink needs nothing that could be missing.
    virtual DependencyStatus FindDependencies() const { return DependencyStatus::Available; }

    EventSink& sink;
    AnswerQueue& answers;
};

} // namespace kits
