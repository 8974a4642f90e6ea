/*
 * Runs a reward crate from hidden to opened to closed. It hides itself at the start, appears when
 * its platform is cleared, and opens at the player's touch by publishing its rewards. The event
 * that closes the gift box closes the crate and gives control back. The activated flag limits it
 * to one opening.
 */
#include "battle/world/CrateSpawner.h"

#include "battle/actors/Player.h"
#include "battle/level/BattleLabController.h"
#include "battle/level/Platform.h"
#include "core/GameEvents.h"
#include "core/audio/SimpleAudioEvent.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "library/Collections.h"
#include "library/ScreenJoystick.h"

using namespace engine;

namespace {
constexpr std::size_t RewardsOffered = 3;
}

void CrateSpawner::Describe(TypeBuilder<CrateSpawner>& type) {
    type.Field("platform", &CrateSpawner::platform)
        .Required("col", &CrateSpawner::col)
        .Required("anim", &CrateSpawner::anim)
        .Field("audioEvent", &CrateSpawner::audioEvent)
        .Required("rewards", &CrateSpawner::rewards);
}

void CrateSpawner::OnValidate() {
    if (anim) {
        anim->RequireState("Open");
        anim->RequireState("CrateClose");
    }
}

void CrateSpawner::OnCreate() {
    using GameEvents::PlatformClear;
    // Subscribed on creation, ahead of OnStart hiding the object. Only the first clear of its own
    // platform counts.
    GameEvents::Receive<PlatformClear>()
        .Where([this](const PlatformClear& message) { return message.Platform == platform; })
        .First()
        .Subscribe(*this, [this] { GetObject().SetActive(true); });
    GameEvents::Receive<GameEvents::CloseGiftBox>().Subscribe(*this, [this] { CloseCrate(); });
}

void CrateSpawner::OnStart() {
    // Drops random rewards until three are left: five lose two, while three or fewer all stay.
    while (rewards.size() > RewardsOffered)
        rewards.erase(std::ranges::find(rewards, KestroLibrary::Collections::RandomItem(rewards)));
    GetObject().SetActive(false);
    const auto touched = [this](const Collider* other) { OnCrateTriggerEnter(*other); };
    col->GetObject().TriggerEntered.Subscribe(*this, touched);
    // Staying counts as well as entering, for a player who already stands in the trigger. The
    // activated flag stops the repeated calls.
    col->GetObject().TriggerStayed.Subscribe(*this, touched);
}

void CrateSpawner::OnCrateTriggerEnter(const Collider& other) {
    Player* player = Player::Of(other);
    if (activated || !player)
        return;
    BattleLabController::Instance->Joystick()->Deactivate();
    player->StopControl();
    activated = true;
    anim->Play("Open");
    if (audioEvent)
        audioEvent->Play();
    GameEvents::Publish(GameEvents::ActivateGiftBox{.RewardTypes = rewards, .revealCards = true});
}

void CrateSpawner::CloseCrate() {
    // Every crate hears this event; one still hidden ignores it and can open later.
    if (!GetObject().IsActive())
        return;
    // A crate the hero walked past shrinks away with the others, and its trigger must not open it afterwards.
    activated = true;
    anim->Play("CrateClose");
    Player::Instance->EnableControl();
}
