#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes the top of its object's box collider part of the navigation mesh. Floors that touch are joined, so a bridge
/// without this component keeps agents on their own platforms.
class WalkableFloor final : public Component {
public:
    static void Describe(TypeBuilder<WalkableFloor>& type);

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
