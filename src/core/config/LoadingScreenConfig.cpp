#include "core/config/LoadingScreenConfig.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

void LoadingScreenConfig::Describe(TypeBuilder<LoadingScreenConfig>& type) {
    type.Field("waitTime", &LoadingScreenConfig::waitTime)
        .Field("sceneName", &LoadingScreenConfig::sceneName)
        .Field("readAhead", &LoadingScreenConfig::readAhead)
        .Field("messageInterval", &LoadingScreenConfig::messageInterval)
        .Field("messages", &LoadingScreenConfig::messages);
}
