#pragma once

#include "engine/scene/Component.h"

/// A place that the NavigationHud points the way to, from when it is shown until its object is deactivated.
class NavigationIndicator final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NavigationIndicator>& type);

    /// The one shown last, or null once that is hidden or inactive.
    static const NavigationIndicator* Current();

    bool ShowIndicator() const { return showIndicator; }
    void SetShowIndicator(bool on);

private:
    void OnEnable() override { SetShowIndicator(showIndicator); }

    bool showIndicator = false;
};
