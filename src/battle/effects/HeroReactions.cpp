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
    Require<Hero>().OnDamaged.Subscribe(*this, [this](int) { Flinch(); });
    GameEvents::Receive<GameEvents::GameEnd>().Subscribe(*this, [this](const GameEvents::GameEnd& end) {
        if (end.isWin)
            Cheer();
    });
}

void HeroReactions::Flinch() const {
    Require<Animator>().SetTrigger("Hit");
    if (hurtSound)
        hurtSound->Play();
}

void HeroReactions::Cheer() const {
    Require<Animator>().SetBool("Victory", true);
}
