#pragma once

#include "core/config/HeadQuarterType.h"
#include "engine/time/MessageBroker.h"
#include "screens/giftbox/GiftRewardType.h"

#include <vector>

class Actor;
class BodyPartType;
class ElementType;
class Enemy;
class EnemyData;
class HeroData;
class MenuController;
class Platform;
class Spawner;
class Waypoint;

/// The game scene's event bus, with one channel for each record below. It lives as long as the GameManager, so every
/// load of the scene starts with an empty one. Delivery is immediate, in order of attachment, and may nest.
namespace GameEvents {

struct MuteMusic {};
struct UnmuteMusic {};
struct MuteEffect {};
struct UnmuteEffect {};
/// Silence for an ad; the player's switches stay as they are.
struct MuteAll {};
struct UnmuteAll {};
struct HeroHit {};
struct GameStart {};
struct DebugMode {};
struct UpgradeHQ {
    HeadQuarterType HqType = HeadQuarterType::None;
    HQUpgradeType HqUpgradeType = HQUpgradeType::None;
    int level = 0; ///< The track's new level.
};
struct ElementSelected {
    engine::Ref<::ElementType> ElementType;
};
struct BodyPartSelected {
    engine::Ref<::BodyPartType> BodyPartType;
};
struct GameEnd {
    bool isWin = false;
    engine::Ref<HeroData> hero;
};
struct HeroCreated {
    engine::Ref<HeroData> info;
};
struct SpawnerSpawn {
    engine::Ref<Spawner> spawner;
};
struct AddHealthBar {
    engine::Ref<Actor> actor;
    engine::Ref<EnemyData> eData; ///< None for the hero.
};
struct RemoveHealthBar {
    engine::Ref<Actor> actor;
};
struct SpawnEnemiesClear {
    engine::Ref<Spawner> spawn;
};
struct PlatformClear {
    engine::Ref<::Platform> Platform;
};
struct EnemyDeath {
    engine::Ref<Enemy> enemy;
    engine::Ref<Spawner> spawner; ///< Always none.
};
struct TransitionToBattleLab {
    bool invasion = false;
};
struct ShuffleMaterials {};
struct WaypointReached {
    engine::Ref<Waypoint> waypoint;
};
struct RegisterEnemy {
    engine::Ref<Enemy> enemy;
};
struct RevivePlayer {};
/// A chosen material was put back.
struct ResetElements {};

namespace UIEvents {
struct OpenMenu {
    engine::Ref<::MenuController> MenuController;
};
struct CloseMenu {
    engine::Ref<::MenuController> MenuController;
};
} // namespace UIEvents

/// Moments of the onboarding.
namespace ObEvents {
struct EyeSelected {};
struct ActivateFireGem {};
struct FireGemSelected {};
struct CollectionOpen {};
struct ActivateStoreOb {};
} // namespace ObEvents

struct SpentCurrency {};
struct EarnedCurrency {};
struct InvasionInterstitial {};
struct InvasionActive {
    bool isActive = false;
};
struct ActivateGiftBox {
    std::vector<GiftRewardType> RewardTypes;
    bool revealCards = false;
};
struct CloseGiftBox {};
/// A headquarters is full and play moves on to the next one.
struct BattleLabUpgraded {};
/// Grants one card of the hero.
struct HeroProgressUpdate {
    engine::Ref<HeroData> Hero;
};

/// Makes an empty bus.
void Init();
/// Ends the bus and every subscription to it.
void Dispose();
bool IsInitialized();

namespace detail {
/// Null without a bus.
engine::MessageBroker* Broker();
} // namespace detail

/// Does nothing without a bus.
template <class Message>
void Publish(const Message& message) {
    if (const engine::MessageBroker* broker = detail::Broker())
        broker->Publish(message);
}

/// No stream without a bus.
template <class Message>
engine::Stream<Message> Receive() {
    engine::MessageBroker* broker = detail::Broker();
    return broker ? broker->Receive<Message>() : engine::Stream<Message>();
}

} // namespace GameEvents
