/*
 * Exposes the prompt's holder and its two buttons through read-only getters; the references are
 * filled through Describe, not by code here.
 */
#pragma once

#include "engine/ui/Button.h"

/// The widgets of a prompt for the permission to send notifications.
class RequestIosAuthorizationView final : public engine::Component {
public:
    // The quoted names are the keys that bind the private references, so renaming one breaks data
    // that uses it.
    static void Describe(engine::TypeBuilder<RequestIosAuthorizationView>& type) {
        type.Field("holder", &RequestIosAuthorizationView::holder)
            .Field("yesBtn", &RequestIosAuthorizationView::yesBtn)
            .Field("laterBtn", &RequestIosAuthorizationView::laterBtn);
    }

    engine::Ref<engine::SceneObject> Holder() const { return holder; }
    engine::Ref<engine::Button> YesBtn() const { return yesBtn; }
    engine::Ref<engine::Button> LaterBtn() const { return laterBtn; }

private:
    engine::Ref<engine::SceneObject> holder;
    engine::Ref<engine::Button> yesBtn;
    engine::Ref<engine::Button> laterBtn;
};
