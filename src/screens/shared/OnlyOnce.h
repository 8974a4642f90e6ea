#pragma once

#include <utility>

/// Guards what must happen once however often it is asked for, such as the payment of a reward.
class OnlyOnce {
public:
    /// True the first time alone.
    [[nodiscard]] bool Take() { return !std::exchange(taken, true); }
    bool IsTaken() const { return taken; }

private:
    bool taken = false;
};
