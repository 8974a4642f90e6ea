#pragma once

#include "core/config/MaterialBase.h"

class MaterialDatabase;

/// The materials to lay out, in the order of their spots.
struct LabOffer {
    BodyPartList bodyParts;
    ElementList elements;
};

/// Decides what the lab offers once the onboarding is over.
namespace LabComputer {

/// Up to two body parts, with up to two fitting elements for each. It leans towards what the player has not seen.
/// The offer holds a pair that fuses whenever the allowed materials do.
LabOffer ChooseOffer(const MaterialDatabase& materials);

} // namespace LabComputer
