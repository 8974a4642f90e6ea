#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Ostrel {

/// A word that the console's prompt understands. It answers through the log.
class Command {
public:
    using Parameters = std::vector<std::string>;
    using Action = std::function<void(const Parameters&)>;

    /// `trigger` is in lower case.
    Command(std::string trigger, int minParameters, int maxParameters, Action action)
        : trigger(std::move(trigger)), minParameters(minParameters), maxParameters(maxParameters),
          action(std::move(action)) {}

    /// Logs an error in place of running when there are too few or too many.
    void ExecuteCommand(const Parameters& parameters) const;

    const std::string& Trigger() const { return trigger; }
    int MinParameters() const { return minParameters; }
    int MaxParameters() const { return maxParameters; }

private:
    std::string trigger;
    int minParameters;
    int maxParameters;
    Action action;
};

} // namespace Ostrel
