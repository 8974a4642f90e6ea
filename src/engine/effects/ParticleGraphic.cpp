/*
 * Draws the particles of the ParticleSystem on its object through the widgets' brush. The system
 * gives its cards in world space, and Paint takes each corner back into the space of this
 * transform.
 */
#include "engine/effects/ParticleGraphic.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Brush.h"

namespace engine {

void ParticleGraphic::Describe(TypeBuilder<ParticleGraphic>& type) {
    type.Extends<Graphic>();
}

void ParticleGraphic::OnValidate() {
    Widget::OnValidate();
    // Paint requires the system, so its absence is refused here, before anything is drawn.
    if (!Get<ParticleSystem>())
        throw std::invalid_argument("its object has no ParticleSystem");
}

void ParticleGraphic::Paint(Brush& brush) const {
    const ParticleSystem& system = Require<ParticleSystem>();
    const Material& material = system.SharedMaterial();
    const Transform& transform = GetTransform();
    // The transform's own axes lay the cards in the widget's plane.
    for (const ParticleSystem::Card& card : system.Cards(transform.Right(), transform.Up())) {
        std::array<BrushCorner, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i] = {transform.InverseTransformPoint(card.corners[i]), ParticleSystem::Card::Uvs[i]};
        brush.Quad(material.texture.Get(), corners, card.color * material.color * GetColor());
    }
}

} // namespace engine
