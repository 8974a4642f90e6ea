#pragma once

#include "engine/scene/Transform.h"

namespace KestroLibrary {

/// Gives random points around its object, whose scale is the range.
class RandomPositionRange final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RandomPositionRange>& type);

    engine::Vec3 GetPosition() const;

private:
    bool useBox = false; ///< A rectangle in the object's own ground plane, in place of a level disc.
};

} // namespace KestroLibrary
