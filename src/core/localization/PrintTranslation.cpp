/*
 * Looks up one fixed key at start and logs the result.
 */
#include "core/localization/PrintTranslation.h"

#include "engine/base/Log.h"
#include "kits/LocalizationKit.h"

void PrintTranslation::OnStart() {
    engine::Log::Info(kits::Localized("FIRST_EXAMPLE"));
}
