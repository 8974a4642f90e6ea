#pragma once

#include "core/GameEvents.h"
#include "core/PlayerConfig.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}
class AudioManager;
class BattleLabController;
class HeroLab;
class UiManager;

/// The root of the game scene. It owns the event bus, brings the scene to life in a fixed order, and decides whether
/// the banner shows. Every battle ends by reloading the scene, so all of this runs again after each.
class GameManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GameManager>& type);

    static constexpr char NoAdsProduct[] = "torvane_noads";

    static inline engine::Ref<GameManager> Instance;
    static inline bool noAdsPurchased = false;

    /// Told of every delivered product; acts on the no-ads product alone.
    static void OnPurchaseActivated(const std::string& productId, bool restoreStatus);

    const PlayerConfig& GetPlayerConfig() const { return playerConfig; }
    void RefreshPlayerConfigFromRemoteConfig();
    /// The start-up purchase check has finished.
    bool KestroPurchasingRoutineChecked() const { return _kestroPurchasingRoutineChecked; }

    void SetActiveAdbreakScreen(bool b);
    /// `time` is game time, so it stands still during an ad.
    engine::Routine DelayedInvokeCoroutine(std::function<void()> action, float time);
    void DelayedInvoke(std::function<void()> action, float time);

private:
    /// The game scene's config library holds a config of every class that the game asks for.
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void InitSystems();
    engine::Routine KestroPurchasingRoutineCheck();
    void OnTransitionToBattle(const GameEvents::TransitionToBattleLab& message);

    engine::Ref<HeroLab> heroLab;
    engine::Ref<UiManager> ui;
    engine::Ref<BattleLabController> battleController;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<engine::SceneObject> adBreakScreen;
    engine::Ref<engine::Text> adBreakTitle, adBreakSubtitle;

    bool loaded = false;
    engine::Ref<HeroData> currentHero;
    PlayerConfig playerConfig;
    bool _kestroPurchasingRoutineChecked = false;
};
