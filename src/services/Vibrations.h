#pragma once

/// The game's haptics, all silenced by one switch that lasts as long as the process.
namespace Vibrations {

void SelectionVibration();
void SuccessVibration();
void WarningVibration();
void FailureVibration();
void LightVibration();
void MediumVibration();
void HeavyVibration();
void RigidVibration();
void SoftVibration();

/// Plays the success or the warning pattern under the switch as it was, then sets it.
void SetHapticsActive(bool value);
bool CanVibrate();
bool IsIphone();

} // namespace Vibrations
