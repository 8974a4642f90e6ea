#pragma once

/// The values of the saved onboarding step, each named for what the player does next.
namespace GameSystem::OnboardingStep {

constexpr int FirstFusion = 0;
constexpr int SecondFusion = 1;
constexpr int Invasion = 2;
constexpr int CardUpgrade = 4;
/// The first upgrade there ends the onboarding.
constexpr int Headquarters = 5;

} // namespace GameSystem::OnboardingStep
