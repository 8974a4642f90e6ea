/*
 * Binds the loading screen's fields to their content names and limits. Tips go through
 * StringKeys::Require, so a key that the strings file lacks is refused when the content is read.
 */
#include "core/config/LoadingScreenConfig.h"

#include "core/localization/StringKeys.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

void LoadingScreenConfig::Describe(TypeBuilder<LoadingScreenConfig>& type) {
    type.Field("waitTime", &LoadingScreenConfig::waitTime)
        .Limit(FieldLimit::NotNegative)
        .Field("sceneName", &LoadingScreenConfig::sceneName)
        .Field("readAhead", &LoadingScreenConfig::readAhead)
        .Field("messageInterval", &LoadingScreenConfig::messageInterval)
        .Limit(FieldLimit::Positive)
        .Field("messages", &LoadingScreenConfig::messages)
        .CheckedBy(StringKeys::Require);
}
