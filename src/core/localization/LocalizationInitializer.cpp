/*
 * Parses the strings file when the first copy is created. The exchange sets Parsed as it tests it,
 * so later copies skip the parse.
 */
#include "core/localization/LocalizationInitializer.h"

#include "core/StartOrder.h"
#include "kits/LocalizationKit.h"

using namespace engine;

void LocalizationInitializer::Describe(TypeBuilder<LocalizationInitializer>& type) {
    type.Order(StartOrder::Localization)
        .ClassField("Parsed", Parsed)
        .Required("_textAsset", &LocalizationInitializer::_textAsset);
}

void LocalizationInitializer::OnCreate() {
    if (!std::exchange(Parsed, true))
        kits::Localization().Parse(*_textAsset);
}
