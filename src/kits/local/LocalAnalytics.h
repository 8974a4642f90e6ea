/*
 * Declares an analytics kit that forwards events through one private Write, which files them under
 * "analytics", and that keeps no state but whether Initialize was called.
 */
#pragma once

#include "kits/AnalyticsKit.h"
#include "kits/local/EventJournal.h"

namespace kits {

/// Writes the game-analytics events to a sink.
class LocalAnalytics final : public AnalyticsKit {
public:
    // The sink is held by reference and must outlive the kit.
    explicit LocalAnalytics(EventSink& sink) : sink(sink) {}

    void Initialize() override;
    bool WasInitializeCalled() const override { return initializeCalled; }
    void Design(const std::string& path, std::optional<float> value, const Parameters& fields) override;
    void Progression(ProgressionStatus status, const std::string& first, const std::string& second,
                     const std::string& third) override;
    void Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                  const std::string& itemId) override;
    void Ad(AdAction action, AdFormat format, const std::string& adKit, const std::string& placement) override;
    void SetCustomDimension01(const std::string& value) override;

private:
    // Events without fields, such as the one from Initialize, rely on the empty default.
    void Write(const std::string& event, const Parameters& fields = {}) { sink.Write("analytics", event, fields); }

    EventSink& sink;
    bool initializeCalled = false;
};

} // namespace kits
