#pragma once

/// The components that are created and started before the rest of a scene, earliest first.
namespace StartOrder {

constexpr int Localization = -140;
constexpr int Registry = -130;
/// Before the game manager, whose start-up reads the headquarters' fill and difficulty.
constexpr int Headquarters = -120;
/// Makes the event bus before anyone can subscribe to it.
constexpr int GameManager = -110;

} // namespace StartOrder
