/*
 * Binds the language list and publishes the first copy to start as Instance; later copies leave a
 * set Instance alone.
 */
#include "core/localization/LocalizationCapsLockBlackList.h"

using namespace engine;

void LocalizationCapsLockBlackList::Describe(TypeBuilder<LocalizationCapsLockBlackList>& type) {
    type.ClassField("Instance", Instance).Field("capslockBlackList", &LocalizationCapsLockBlackList::capslockBlackList);
}

void LocalizationCapsLockBlackList::OnStart() {
    if (!Instance)
        Instance = this;
}
