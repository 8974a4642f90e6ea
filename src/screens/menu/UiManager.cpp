#include "screens/menu/UiManager.h"

#include "lab/cards/CardInventoryController.h"
#include "screens/battle/BattleViewController.h"
#include "screens/lab/LabViewController.h"
#include "screens/settings/SettingsController.h"

using namespace engine;

void UiManager::Describe(TypeBuilder<UiManager>& type) {
    type.Required("cardsController", &UiManager::cardsController)
        .Required("labController", &UiManager::labController)
        .Required("battleController", &UiManager::battleController)
        .Required("settingsController", &UiManager::settingsController);
}

void UiManager::Init() {
    labController->Init();
    cardsController->Init();
    battleController->Init();
    settingsController->Init();
}
