#pragma once

#include "engine/scene/Component.h"

/// The base of a component that holds a screen's widgets for a Controller.
class View : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<View>&) {}

protected:
    View() = default;
};

/// The base of a screen that shows and hides one view, without being a menu.
class Controller : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Controller>& type) { type.Field("view", &Controller::view); }

    engine::Ref<View> GetView() const { return view; }
    void SetView(engine::Ref<View> newView) { view = newView; }

    virtual void Init() {}
    virtual void Discard() {}
    virtual void ToggleView(bool state) { view->GetObject().SetActive(state); }

protected:
    Controller() = default;

private:
    engine::Ref<View> view;
};
