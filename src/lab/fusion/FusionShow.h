#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class Canvas;
class Text;
} // namespace engine

/// The captions and machines of the lab, with one cue for each moment of a fusion.
class FusionShow {
public:
    static void Describe(engine::TypeBuilder<FusionShow>& type);

    /// The caption that asks for two materials.
    void Invite() const;
    void Mix() const;
    void PowerUp() const;
    void PowerDown() const;
    void Announce(const std::string& heroName) const;
    void Leave() const;

    /// Throws for an animator that lacks a state the show plays by name.
    void RequireStates() const;

private:
    engine::Ref<engine::Canvas> _labView; ///< The lab's overlay, hidden for the show.
    engine::Ref<engine::Animator> topViewCanvasAnim;
    engine::Ref<engine::Text> smallTxt, bigTxt; ///< The big one has an animator.
    engine::Ref<engine::SceneObject> electricity;
    engine::Ref<engine::Animator> bgAnim, rayCannonR, rayCannonL, MixPanelHolder;
};
