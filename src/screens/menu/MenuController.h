#pragma once

#include "engine/scene/Component.h"

/// The base of the full-screen menus. It shows and hides the menu's view, keeps the list of open menus, and announces
/// each opening and closing on the bus.
class MenuController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MenuController>& type);

    /// In the order opened; a menu opened twice is listed twice. Destroyed menus drop out.
    static const std::vector<engine::Ref<MenuController>>& MenusOpen();
    static bool IsOnlyMenu(const MenuController* instance);

    /// A subclass sets it when it is created.
    engine::Ref<engine::SceneObject> MenuView() const { return menuView; }
    void SetMenuView(engine::Ref<engine::SceneObject> root) { menuView = root; }

    virtual void SubscribeToGameEvents() {}
    virtual void OpenMenu();
    /// Announces the closing even when the menu was not open.
    virtual void CloseMenu();

protected:
    MenuController() = default;

private:
    engine::Ref<engine::SceneObject> menuView;
};
