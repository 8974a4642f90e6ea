/*
 * Checks that the scene holds its required parts and starts the four main screens in a fixed
 * order, the lab first.
 */
#include "screens/menu/UiManager.h"

#include "lab/cards/CardInventoryController.h"
#include "screens/battle/BattleViewController.h"
#include "screens/lab/LabViewController.h"
#include "screens/settings/SettingsController.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

void UiManager::Describe(TypeBuilder<UiManager>& type) {
    type.Required("cardsController", &UiManager::cardsController)
        .Required("labController", &UiManager::labController)
        .Required("battleController", &UiManager::battleController)
        .Required("settingsController", &UiManager::settingsController);
}

void UiManager::OnValidate() {
    SceneObject* root = &GetObject();
    while (root->Parent())
        root = root->Parent();
    // The search starts at the topmost parent, so parts outside this object's own branch are
    // counted too.
    const std::vector<Component*> components = root->GetAllInChildren<Component>(true);
    for (const char* part : SceneParts) {
        const TypeInfo* type = FindType(part);
        // Types are compared by address, so a subclass does not count as its base. An unknown name
        // gives a null type, hence a count of zero and a refusal.
        const auto count = std::ranges::count(components, type, [](const Component* each) { return &each->GetType(); });
        if (count != 1)
            throw std::invalid_argument(fmt::format(
                "the game's scene holds {} {}, where it needs one: others find it or it listens", count, part));
    }
}

void UiManager::Init() {
    labController->Init();
    cardsController->Init();
    battleController->Init();
    settingsController->Init();
}
