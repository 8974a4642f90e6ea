#pragma once

#include "engine/scene/Component.h"

/// The target of a button for the publisher's other games. There are none to show, so it does nothing.
class OpenCrossPromo final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OpenCrossPromo>& type) {
        type.Field("crossPromo", &OpenCrossPromo::crossPromo)
            .Operation("openCrossPromo", &OpenCrossPromo::openCrossPromo);
    }

    void openCrossPromo() {}

private:
    engine::Ref<engine::SceneObject> crossPromo;
};
