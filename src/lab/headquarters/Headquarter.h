#pragma once

#include "core/config/HeadQuarterType.h"
#include "engine/scene/Component.h"

class Upgradable;
class UpgradeButton;

/// One headquarters in the scene: its building's pieces and the buttons that sell its levels.
class Headquarter final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Headquarter>& type);

    HeadQuarterType HqType() const { return hqType; }
    const std::string& DisplayName() const { return displayName; }
    /// These two are empty and 0 until Init.
    const std::vector<engine::Ref<UpgradeButton>>& UpgradeButtons() const { return upgradeButtons; }
    /// The levels of all its tracks together.
    int UpgradeCount() const { return upgradeCount; }
    /// How many of them are bought.
    int GetCurrentUpgrades() const;
    int AmountUpgraded() const { return GetCurrentUpgrades(); }
    bool IsUpgradeAvailable() const;

    /// Brings its buttons and pieces up to the saved levels. It may be inactive.
    void Init();
    /// Shows the buttons that are on sale.
    void Activate();
    void DeactivateButtonHolder();
    void ClearUpgrades() {}

private:
    /// Each button's track needs prices in the scene's registry, when it has one.
    void OnValidate() override;

    HeadQuarterType hqType = HeadQuarterType::None;
    std::string displayName;
    engine::Ref<engine::SceneObject> btnHolder; ///< The buttons are its children.
    engine::Ref<engine::SceneObject> notIcon;

    std::vector<engine::Ref<Upgradable>> upgradables;
    std::vector<engine::Ref<UpgradeButton>> upgradeButtons;
    int upgradeCount = 0;
};
