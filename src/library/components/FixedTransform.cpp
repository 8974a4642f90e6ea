/*
 * Writes the fixed values back to the transform from three frame callbacks, each of which calls
 * Pin with its own moment.
 */
#include "library/components/FixedTransform.h"

using namespace engine;

namespace KestroLibrary {

void FixedTransform::FixedData::Describe(TypeBuilder<FixedData>& type) {
    type.Field("updateType", &FixedData::updateType).Field("value", &FixedData::value);
}

void FixedTransform::Describe(TypeBuilder<FixedTransform>& type) {
    type.Field("fixedPosition", &FixedTransform::fixedPosition)
        .Field("fixedRotation", &FixedTransform::fixedRotation)
        .Field("fixedScale", &FixedTransform::fixedScale);
}

void FixedTransform::Pin(UpdateType moment) {
    Transform& own = GetTransform();
    // A value whose type is None matches no callback, so that property stays free to move.
    if (fixedPosition.updateType == moment)
        own.SetPosition(fixedPosition.value);
    if (fixedRotation.updateType == moment)
        own.SetEulerAngles(fixedRotation.value);
    // Local scale is multiplied by the parent's, so the division cancels it: a fixed 2 under a
    // parent scaled by 4 is set as 0.5.
    if (fixedScale.updateType == moment)
        own.SetLocalScale(own.Parent() ? fixedScale.value / own.Parent()->LocalScale() : fixedScale.value);
}

} // namespace KestroLibrary
