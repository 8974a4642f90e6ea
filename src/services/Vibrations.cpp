/*
 * Each pattern function goes through Play, which asks the kit for the pattern only while the
 * shared switch is on. The switch and the platform check live in one PerRun state.
 */
#include "services/Vibrations.h"

#include "engine/base/Application.h"
#include "kits/HapticsKit.h"

namespace Vibrations {

using kits::Haptic;

namespace {
struct State {
    bool canVibrate = true;
    // Worked out when the state is created, not on each call.
    bool isIphone = engine::Application::Current().platform == engine::DevicePlatform::IOS;
};

void Play(Haptic pattern) {
    if (CanVibrate())
        kits::Haptics().Play(pattern);
}
} // namespace

void SelectionVibration() {
    Play(Haptic::Selection);
}

void SuccessVibration() {
    Play(Haptic::Success);
}

void WarningVibration() {
    Play(Haptic::Warning);
}

void FailureVibration() {
    Play(Haptic::Failure);
}

void LightVibration() {
    Play(Haptic::Light);
}

void MediumVibration() {
    Play(Haptic::Medium);
}

void HeavyVibration() {
    Play(Haptic::Heavy);
}

void RigidVibration() {
    Play(Haptic::Rigid);
}

void SoftVibration() {
    Play(Haptic::Soft);
}

void SetHapticsActive(bool value) {
    // Played before the switch changes: going from on to off still gives the warning, while going
    // from off to on is silent.
    Play(value ? Haptic::Success : Haptic::Warning);
    engine::PerRun<State>().canVibrate = value;
}

bool CanVibrate() {
    return engine::PerRun<State>().canVibrate;
}

bool IsIphone() {
    return engine::PerRun<State>().isIphone;
}

} // namespace Vibrations
