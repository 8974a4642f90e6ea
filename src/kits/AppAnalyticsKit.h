#pragma once

#include "engine/reflect/Enum.h"
#include "kits/Kit.h"
#include "kits/Parameters.h"

#include <functional>

namespace kits {

enum class DependencyStatus { Available, Missing, Outdated };
ENGINE_ENUM(DependencyStatus, Available, Missing, Outdated)

/// The app-analytics kit: events by name.
class AppAnalyticsKit : public Kit {
public:
    /// `onChecked` runs on a worker thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    /// Starts the default app, once its dependencies are available.
    virtual void StartApp() = 0;
    virtual void Send(const std::string& name, const Parameters& parameters) = 0;
};

inline AppAnalyticsKit& AppAnalytics() {
    return Current<AppAnalyticsKit>();
}

} // namespace kits
