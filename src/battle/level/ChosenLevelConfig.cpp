/*
 * Chooses anew at each call by the player config's altLevels, so the game manager and the library
 * must both exist by then.
 */
#include "battle/level/ChosenLevelConfig.h"

#include "core/GameManager.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/LevelConfig.h"

LevelConfig& ChosenLevelConfig() {
    const ConfigLibrary& library = *ConfigLibrary::Instance;
    return GameManager::Instance->GetPlayerConfig().altLevels ? *library.GetTestConfigByType<LevelConfig>()
                                                              : *library.GetConfigByType<LevelConfig>();
}
