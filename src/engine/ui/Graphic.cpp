/*
 * Registers a graphic's colour and touch setting as named fields.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("takesTouches", &Graphic::takesTouches);
}

} // namespace engine
