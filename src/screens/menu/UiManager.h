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

    /// The game's screens and systems that others find by their class or that listen for its events; the scene
    /// holds each of them once.
    static constexpr const char* SceneParts[] = {"GameManager",
                                                 "Wallet",
                                                 "AudioManager",
                                                 "CoinBalanceController",
                                                 "HeroHqController",
                                                 "CardInventoryController",
                                                 "BattleLabController",
                                                 "HealthBarController",
                                                 "TargetReticle",
                                                 "LabViewController",
                                                 "BattleViewController",
                                                 "InvasionViewController",
                                                 "GiftBoxController",
                                                 "StoreViewController",
                                                 "SettingsController",
                                                 "HeroPackOfferController",
                                                 "PassiveRewardController"};

private:
    /// Refuses a scene that lacks one of SceneParts or holds one twice.
    void OnValidate() override;

    engine::Ref<CardInventoryController> cardsController;
    engine::Ref<LabViewController> labController;
    engine::Ref<BattleViewController> battleController;
    engine::Ref<SettingsController> settingsController;
};
