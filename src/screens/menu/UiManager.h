#pragma once

#include "engine/scene/Component.h"

class BattleViewController;
class CardInventoryController;
class LabViewController;
class SettingsController;

/// Initialises the screens, in the order in which they should hear the bus.
class UiManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UiManager>& type);
    void Init();

private:
    engine::Ref<CardInventoryController> cardsController;
    engine::Ref<LabViewController> labController;
    engine::Ref<BattleViewController> battleController;
    engine::Ref<SettingsController> settingsController;
};
