#pragma once

/// Lets content name every component and asset class of the game. Call it before the engine starts.
void RegisterGameTypes();
