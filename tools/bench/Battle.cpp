/*
 * Plays the game without a person: it gets through the consent and the choice of materials, gives
 * the hero a huge health, and lets the bot fight or answer questions. Begin has to follow each
 * load of the scene before the bot can steer the hero, as the constructor and PlayOn see to. What
 * takes time goes through Await or a deadline of its own, so a battle that hangs ends in an
 * exception.
 */
#include "bench/Battle.h"

#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/level/BattleLabController.h"
#include "battle/level/Stage.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Settings.h"
#include "playtest/Sight.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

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

// The settings are written before Begin, whose waits already depend on how the game starts.
Battle::Battle(bool heard) : session({.size = ScreenSize, .sound = heard}) {
    for (const auto& [key, value] : Save)
        Settings::SetInt(key, value);
    Begin();
}

// Needs the lab and its player to exist, so Begin's wait for the hero asks Player::Instance, which
// may still be null, instead.
Player& Battle::GetPlayer() const {
    return *BattleLabController::Instance->GetPlayer();
}

// RunUntil gives up after PatienceSeconds; the exception then says what was on the screen.
void Battle::Await(std::string_view what, const std::function<bool()>& condition) {
    if (!session.RunUntil(condition, PatienceSeconds))
        throw std::runtime_error(fmt::format("Waited in vain for {}. On the screen:\n{}", what, Sight::Describe()));
}

void Battle::Begin() {
    // The first launch asks for consent before the game shows.
    for (const char* material : {"BodyPartSpot1", "ElementSpot1"})
        Await(material, [&] { return !hand.TapButton("ConsentAllow") && hand.TapAnyOf(Sight::FindShown(material)); });
    AwaitSoundsMadeAhead();
    Await("the hero", [] { return Player::Instance && Player::Instance->CanControlHero(); });
    GetPlayer().ActorHero()->SetMaxHealth(EndlessHealth);
    GetPlayer().ActorHero()->SetHealth(EndlessHealth);
}

void Battle::AwaitSoundsMadeAhead() {
    const AudioOutput* sound = session.Sound();
    // Real time is the measure here, since the sounds are made outside the game's own clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(PatienceSeconds);
    while (sound && sound->IsMakingAhead()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for the sounds to be made ahead");
        // At the pace of the window, as the seconds that a player spends in the lab pass.
        std::this_thread::sleep_for(std::chrono::duration<float>(Engine::FrameSeconds));
        session.RunFrames();
    }
}

void Battle::PlayOn() {
    Await("a fight", [this] {
        // At the last waypoint the battle starts over within the condition. Begin waits through
        // Await too, so RunUntil then runs nested in itself.
        if (BattleLabController::Instance->CurrentWaypoint() ==
            BattleLabController::Instance->GetStage()->Waypoints().back()) {
            Reload();
            Begin();
        }
        Steer();
        return std::ssize(BattleLabController::Instance->ActiveEnemies()) >= EnemiesInAFight;
    });
}

void Battle::PlayFrame() {
    Steer();
    session.RunFrames();
}

void Battle::Steer() {
    // A question goes before the fight, and the fighter lets go first so that its hold does not
    // get in the way of the answer. With no question and no control over the hero, the frame
    // passes without input.
    if (shopper.HasQuestion()) {
        fighter.LetGo();
        shopper.Answer();
    } else if (GetPlayer().CanControlHero()) {
        fighter.Play(GetPlayer());
    }
}

void Battle::Reload() {
    fighter.LetGo();
    SceneLoader::Load(SceneLoader::CurrentName());
    session.RunFrames();
}
