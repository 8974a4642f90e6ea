/*
 * Hands the core components, databases and configs to the engine's type registry in one call,
 * grouped roughly by subject.
 */
#include "core/CoreTypes.h"

#include "core/DelayedEvent.h"
#include "core/GameManager.h"
#include "core/audio/AudioEventPlayer.h"
#include "core/audio/AudioManager.h"
#include "core/audio/ButtonAudioEvent.h"
#include "core/audio/CompositeAudioEvent.h"
#include "core/audio/SimpleAudioEvent.h"
#include "core/config/BuffDatabase.h"
#include "core/config/CollectionFolderConfig.h"
#include "core/config/ConfigLibrary.h"
#include "core/config/EnemyDatabase.h"
#include "core/config/HeadquartersConfig.h"
#include "core/config/HeroDatabase.h"
#include "core/config/IAPConfig.h"
#include "core/config/LevelConfig.h"
#include "core/config/LoadingScreenConfig.h"
#include "core/config/MaterialDatabase.h"
#include "core/config/StateInfoConfig.h"
#include "core/localization/LocalizationCapsLockBlackList.h"
#include "core/localization/LocalizationInitializer.h"
#include "core/localization/LocalizedText.h"
#include "core/localization/PrintTranslation.h"

// A new core type joins one of these lists, with its header included above. No record is kept of
// having run, so a second call repeats every registration.
void RegisterCoreTypes() {
    using engine::RegisterTypes;
    RegisterTypes<GameManager, DelayedEvent, ConfigLibrary>();
    // Some listed types, such as HeroData and ElementType here or EnemyData and BuffData below,
    // have no include under their own name and arrive through the other headers.
    RegisterTypes<HeroData, HeroDatabase, ElementType, BodyPartType, MaterialDatabase>();
    RegisterTypes<EnemyData, EnemyDatabase, BuffData, BuffDatabase, LevelConfig, StateInfoConfig>();
    RegisterTypes<HeadquartersConfig, CollectionFolderConfig, IAPConfig, LoadingScreenConfig>();
    RegisterTypes<AudioManager, SimpleAudioEvent, CompositeAudioEvent, AudioEventPlayer, ButtonAudioEvent>();
    RegisterTypes<LocalizationInitializer, LocalizationCapsLockBlackList, PrintTranslation, LocalizedText>();
}
