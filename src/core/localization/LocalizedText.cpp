/*
 * Sets a translated caption once, at creation, so a later change of language does not reach it.
 * Validation refuses an object that has no Text to write to.
 */
#include "core/localization/LocalizedText.h"

#include "core/localization/StringKeys.h"
#include "engine/ui/Text.h"
#include "kits/LocalizationKit.h"

using namespace engine;

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.Required("key", &LocalizedText::key).CheckedBy(StringKeys::Require);
}

void LocalizedText::OnValidate() {
    if (!Get<Text>())
        throw std::invalid_argument("a LocalizedText needs a Text on its object");
}

void LocalizedText::OnCreate() {
    Require<Text>().SetText(kits::Localized(key));
}
