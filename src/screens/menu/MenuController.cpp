/*
 * Keeps one list of open menus for all controllers, which opening and closing update before they
 * announce the change on the bus. Listeners can therefore ask IsOnlyMenu and get the new state.
 */
#include "screens/menu/MenuController.h"

#include "core/GameEvents.h"
#include "engine/base/PerRun.h"
#include "services/Vibrations.h"

#include <algorithm>

using namespace engine;

namespace {

// Each access first drops the menus that have been destroyed, so a dead entry cannot make
// IsOnlyMenu miscount.
std::vector<Ref<MenuController>>& OpenMenus() {
    auto& menus = PerRun<std::vector<Ref<MenuController>>>();
    std::erase_if(menus, [](const Ref<MenuController>& menu) { return !menu; });
    return menus;
}

} // namespace

void MenuController::Describe(TypeBuilder<MenuController>& type) {
    type.Operation("OpenMenu", &MenuController::OpenMenu).Operation("CloseMenu", &MenuController::CloseMenu);
}

const std::vector<Ref<MenuController>>& MenuController::MenusOpen() {
    return OpenMenus();
}

bool MenuController::IsOnlyMenu(const MenuController* instance) {
    const auto& menus = MenusOpen();
    return menus.size() == 1 && menus.front().Get() == instance;
}

void MenuController::OpenMenu() {
    menuView->SetActive(true);
    OpenMenus().push_back(this);
    GameEvents::Publish(GameEvents::UIEvents::OpenMenu{this});
    Vibrations::LightVibration();
}

void MenuController::CloseMenu() {
    menuView->SetActive(false);
    auto& menus = OpenMenus();
    // Removes one entry at most, so a menu listed twice stays listed after one closing.
    if (const auto entry = std::ranges::find(menus, this, &Ref<MenuController>::Get); entry != menus.end())
        menus.erase(entry);
    GameEvents::Publish(GameEvents::UIEvents::CloseMenu{this});
    Vibrations::SelectionVibration();
}
