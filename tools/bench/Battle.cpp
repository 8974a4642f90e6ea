#include "bench/Battle.h"

#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/level/BattleLabController.h"
#include "battle/level/Stage.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Settings.h"
#include "playtest/Sight.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr glm::ivec2 ScreenSize{540, 960};
constexpr float PatienceSeconds = 30;
constexpr int EndlessHealth = 1'000'000'000;
/// Fewer make a fight's last moments, which are cheaper than the usual.
constexpr int EnemiesInAFight = 2;

const std::map<std::string, int> Save{{"ObDone", 1},      {"ObStep", 6},       {"UpgradeOb", 1},
                                      {"StoreOb", 1},     {"HQOnboarding", 1}, {"FirstHeroPack", 1},
                                      {"BattleLevel", 1}, {"CurrentLevel", 2}};

} // namespace

Battle::Battle() : session({.size = ScreenSize}) {
    for (const auto& [key, value] : Save)
        Settings::SetInt(key, value);
    Begin();
}

Player& Battle::GetPlayer() const {
    return *BattleLabController::Instance->GetPlayer();
}

void Battle::Await(std::string_view what, const std::function<bool()>& condition) {
    if (!session.RunUntil(condition, PatienceSeconds))
        throw std::runtime_error(fmt::format("Waited in vain for {}. On the screen:\n{}", what, Sight::Describe()));
}

void Battle::Begin() {
    // The first launch asks for consent before the game shows.
    for (const char* material : {"BodyPartSpot1", "ElementSpot1"})
        Await(material, [&] { return !hand.TapButton("ConsentAllow") && hand.TapAnyOf(Sight::FindShown(material)); });
    Await("the hero", [] { return Player::Instance && Player::Instance->CanControlHero(); });
    GetPlayer().ActorHero()->SetMaxHealth(EndlessHealth);
    GetPlayer().ActorHero()->SetHealth(EndlessHealth);
}

void Battle::PlayOn() {
    Await("a fight", [this] {
        if (BattleLabController::Instance->CurrentWaypoint() ==
            BattleLabController::Instance->GetStage()->Waypoints().back()) {
            Reload();
            Begin();
        }
        if (shopper.HasQuestion()) {
            fighter.LetGo();
            shopper.Answer();
        } else if (GetPlayer().CanControlHero()) {
            fighter.Play(GetPlayer());
        }
        return std::ssize(BattleLabController::Instance->ActiveEnemies()) >= EnemiesInAFight;
    });
}

void Battle::Reload() {
    fighter.LetGo();
    SceneLoader::Load(SceneLoader::CurrentName());
    session.RunFrames();
}
