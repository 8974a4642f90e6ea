/*
 * Subscribes once, at the start, to the hero's own signals and to game-wide events, and turns each
 * into a sound or a bool of the animator.
 */
#include "battle/effects/HeroReactions.h"

#include "battle/actors/Hero.h"
#include "core/GameEvents.h"
#include "core/audio/SimpleAudioEvent.h"
#include "engine/animation/Animator.h"

using namespace engine;

void HeroReactions::Describe(TypeBuilder<HeroReactions>& type) {
    type.Field("hurtSound", &HeroReactions::hurtSound);
}

void HeroReactions::OnStart() {
    Hero& hero = Require<Hero>();
    hero.OnDamaged.Subscribe(*this, [this](int) {
        // Checked at each hit, as a hero may have no sound.
        if (hurtSound)
            hurtSound->Play();
    });
    hero.OnActorDeath.Subscribe(*this, [this](Actor*) { Require<Animator>().SetBool("Down", true); });
    GameEvents::Receive<GameEvents::RevivePlayer>().Subscribe(*this,
                                                              [this] { Require<Animator>().SetBool("Down", false); });
    // An end that is not a win leaves the animator as it is. Nothing here sets "Victory" back to
    // false.
    GameEvents::Receive<GameEvents::GameEnd>().Subscribe(*this, [this](const GameEvents::GameEnd& end) {
        if (end.isWin)
            Require<Animator>().SetBool("Victory", true);
    });
}
