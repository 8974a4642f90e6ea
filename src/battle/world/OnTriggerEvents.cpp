/*
 * Turns the entry and exit of the player into two bound events, and offers operations that such
 * events can call. The operations keep no state here: they act on the Player, CameraManager and
 * BattleLabController instances, which must exist by then.
 */
#include "battle/world/OnTriggerEvents.h"

#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/control/CameraManager.h"
#include "battle/level/BattleLabController.h"
#include "engine/physics/CharacterController.h"
#include "engine/time/Timers.h"
#include "library/ScreenJoystick.h"
#include "services/Vibrations.h"

using namespace engine;

void OnTriggerEvents::Describe(TypeBuilder<OnTriggerEvents>& type) {
    type.Field("OnTriggerEnterEvent", &OnTriggerEvents::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &OnTriggerEvents::OnTriggerExitEvent)
        .Operation("TogglePlayerControl", &OnTriggerEvents::TogglePlayerControl)
        .Operation("ParentPlayerToSceneObject", &OnTriggerEvents::ParentPlayerToSceneObject)
        .Operation("ParentPlayerToScene", &OnTriggerEvents::ParentPlayerToScene)
        .Operation("CameraShake", &OnTriggerEvents::CameraShake)
        .Operation("SetCameraZOffset", &OnTriggerEvents::SetCameraZOffset);
}

void OnTriggerEvents::OnTriggerEnter(Collider& other) {
    if (Player::Of(other))
        OnTriggerEnterEvent.Invoke();
}

void OnTriggerEvents::OnTriggerExit(Collider& other) {
    if (Player::Of(other))
        OnTriggerExitEvent.Invoke();
}

// Joystick, hero control, camera smoothing and the green arrow change together, so a call with
// false needs a later one with true to give everything back.
void OnTriggerEvents::TogglePlayerControl(bool state) {
    const BattleLabController& battle = *BattleLabController::Instance;
    if (state)
        battle.Joystick()->Activate();
    else
        battle.Joystick()->Deactivate();
    // The character controller follows one frame after the rest. The hero is looked up when the
    // timer fires, while the state is copied now.
    Timers::AfterFrames(*this, 1,
                        [state] { Player::Instance->ActorHero()->GetCharacterController()->SetEnabled(state); });
    Player::Instance->SetCanControlHero(state);
    CameraManager::Instance->SetUsePosLerp(state);
    if (battle.GreenArrow())
        battle.GreenArrow()->SetActive(state);
}

void OnTriggerEvents::ParentPlayerToSceneObject(SceneObject& parent) {
    Player::Instance->GetTransform().SetParent(&parent.GetTransform());
}

void OnTriggerEvents::ParentPlayerToScene() {
    Player::Instance->GetTransform().SetParent(nullptr);
}

void OnTriggerEvents::CameraShake(int force) {
    constexpr std::array rumbles{Vibrations::LightVibration, Vibrations::MediumVibration, Vibrations::HeavyVibration};
    // Other forces are ignored, which also keeps the table index below in range.
    if (force < 1 || force > std::ssize(rumbles))
        return;
    // The force doubles as the CameraShakeType value, so that enum and the order of the table must
    // agree: 3 plays rumbles[2], the heavy one.
    CameraManager::Instance->Shake(static_cast<CameraShakeType>(force));
    rumbles[static_cast<std::size_t>(force - 1)]();
}

void OnTriggerEvents::SetCameraZOffset(float offset) {
    CameraManager::Instance->SetOffset({0, 0, offset});
}
