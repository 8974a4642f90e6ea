/*
 * Runs the bot's main loop: each step looks for a newly loaded scene, then does one thing, which
 * may be answering a question, closing a menu, fighting, running an errand or fusing a hero.
 * Scenes are told apart by a reference that empties when the scene goes away. A battle is opened
 * by the first step that fights in a scene and is scored when the next scene appears, so its
 * result is read from the save by comparing win counts. The steps themselves run the frames,
 * through the hand and the fighter.
 */
#include "playtest/bot/Campaign.h"

#include "battle/actors/Hero.h"
#include "battle/actors/Player.h"
#include "battle/level/BattleLabController.h"
#include "battle/level/Stage.h"
#include "core/config/HeroData.h"
#include "core/progress/Core.h"
#include "core/progress/PrefsManager.h"
#include "engine/base/Failures.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "lab/fusion/HeroLab.h"
#include "lab/fusion/HeroMaterial.h"
#include "lab/headquarters/HeroHqController.h"
#include "lab/wallet/Wallet.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "screens/battle/BattleView.h"
#include "screens/battle/BattleViewController.h"

#include <fmt/format.h>

using namespace engine;
using namespace GameSystem;

namespace {

/// Seconds from one arrival in the lab to the next, beyond which the bot is stuck.
constexpr float LongestRound = 420;
constexpr int MostBattles = 300;
constexpr float SecondsBetweenShots = 9;
// When a person who reads the revive offer taps REVIVE, in seconds of the offer: half the time in its last moments.
constexpr float ReadingSeconds = 0.5f;
constexpr float LastMoments = 5.4f;
constexpr float OfferSeconds = 6.05f;
/// A tap lands this long after the hand sets out.
constexpr float LookSeconds = 0.7f;

/// Lost invasions count as cleared levels too.
std::int64_t WinsInSave() {
    // A lost invasion raises both counts, so 12 - 3 becomes 13 - 4 and the result stays at 9.
    return std::int64_t{PrefsManager::GetTotalClearedLevels()} - PrefsManager::GetFailedInvasionCount();
}

} // namespace

// The shopper works through this campaign's hand, so the hand has to be constructed first. The
// seed is one more than the hand's own, which keeps the two from drawing the same sequence.
Campaign::Campaign(Session& session, Options options)
    : session(session), options(options), hand(session, options.shotsDir), shopper(hand, options.acceptsOffers),
      fighter(session, options.aim), mishaps(!options.adsFail), whim(session.Seed() + 1) {}

void Campaign::Play() {
    // The scene change is noticed before the goal is tested, so that a battle that has just ended
    // is already in the score.
    for (NoticeSceneChange(); !IsDone(); NoticeSceneChange()) {
        if (Failures::Count() > 0)
            throw std::runtime_error("A callback threw");
        if (Time::RealNow() - sceneStartTime > LongestRound || Total().battles > MostBattles) {
            hand.Screenshot("stuck");
            const Vec3 at = Player::Instance ? Player::Instance->GetTransform().Position() : Vec3(0);
            throw Stuck(fmt::format("Stuck {} with the hero at ({:.1f}, {:.1f}, {:.1f}). On the screen:\n{}",
                                    battle ? "in " + battle->title : "in the lab", at.x, at.y, at.z,
                                    Sight::Describe()));
        }
        Act();
    }
}

void Campaign::Step() {
    NoticeSceneChange();
    Act();
}

// Sums over the headquarters. The battle in progress is not included, which is why screenshot
// names add one.
Campaign::Score Campaign::Total() const {
    Score total;
    for (const auto& [headquarters, score] : scores)
        total = {total.battles + score.battles, total.wins + score.wins};
    return total;
}

bool Campaign::IsDone() const {
    // A battle stays set until the next scene has been noticed, so the goal is never judged
    // halfway through one, and the headquarters is not asked for without a scene.
    if (!scene || battle)
        return false;
    const HeroHqController& headquarters = HeroHqController::InScene();
    switch (options.goal) {
    case Goal::Onboarding: return Core::IsObDone();
    case Goal::Battles: return Total().battles >= options.battles;
    // Also ends without a win once the allowed number of battles is used up, so the caller has to
    // look at the score.
    case Goal::Win: return Total().wins > 0 || Total().battles >= options.battles;
    case Goal::Complete: return !headquarters.NextHQ() && headquarters.GetProgressBarFillPct() >= 1;
    }
    return true;
}

// The order is a priority, with one branch taken a step. The thumb is lifted before the hand taps
// anything, so that the two touches do not mix.
void Campaign::Act() {
    const Ref<Player> player = scene ? scene->GetPlayer() : nullptr;
    if (options.aim == Fighter::Aim::Crate) {
        mishaps.Look();
        if (ReadReviveOffer())
            return;
    }
    if (shopper.HasQuestion()) {
        fighter.LetGo();
        shopper.Answer();
    } else if (player && player->CanControlHero()) {
        // A menu over the battle swallows the thumb, so it is closed first.
        if (SceneObject* close = Shopper::OpenMenusClose()) {
            fighter.LetGo();
            shopper.CloseMenu(*close);
        } else {
            Fight(*player);
        }
    } else {
        fighter.LetGo();
        // Without a player the scene is still in the lab. Errands come first, and fusing waits
        // until there is none left to run.
        if (scene && !player && !shopper.RunErrand())
            Fuse();
        // Lets game time pass even when there was nothing to tap, or the loop would look at the
        // same frame again.
        hand.Wait(0.1f);
    }
}

void Campaign::NoticeSceneChange() {
    // The reference is still set while the known scene lives, and the instance is null between
    // scenes; in both cases there is nothing new.
    if (scene || !BattleLabController::Instance)
        return;
    scene = BattleLabController::Instance;
    sceneStartTime = Time::RealNow();
    if (options.aim == Fighter::Aim::Crate)
        mishaps.BeginScene();
    shopper.BeginVisit();
    // Takes the battle out and clears it in one go, so it is scored once. In the first scene there
    // is none, and just the visit begins.
    if (const std::optional<Battle> ended = std::exchange(battle, std::nullopt)) {
        const bool won = WinsInSave() != ended->winsBefore;
        // Scored under the headquarters noted when the battle began, since a win may have changed
        // the current one.
        ++scores[ended->headquarters].battles;
        scores[ended->headquarters].wins += won;
        fmt::print("{:3} {:4} {:3.0f} s, health down to {:3.0f}%, {:6} coins: {}\n", Total().battles,
                   won ? "won" : "lost", ended->endTime - ended->startTime, won ? 100 * ended->lowestHealth : 0,
                   Wallet::Instance->Balance(), ended->title);
    }
    hand.Wait(0.5f);
}

void Campaign::Fight(const Player& player) {
    const Hero& hero = *player.ActorHero();
    // The first step of a battle records what has to be known from before its outcome, above all
    // the win count. Screenshots fall due 2, 11 and 20 seconds in, and so on.
    if (!battle) {
        lastStage = scene->GetStage()->ObjectName();
        battle = {.headquarters = HeroHqController::InScene().CurrentHqIndex(),
                  .winsBefore = WinsInSave(),
                  .startTime = Time::Now(),
                  .nextShotTime = Time::Now() + 2,
                  .title = fmt::format("{}, {} level {}", lastStage, hero.HeroInfoConfiguration()->DisplayName(),
                                       hero.Level())};
    }
    // Renewed at each step, so the length and the lowest health run up to the last moment in which
    // the hero could be controlled.
    battle->endTime = Time::Now();
    battle->lowestHealth =
        std::min(battle->lowestHealth, static_cast<float>(hero.Health()) / static_cast<float>(hero.MaxHealth()));
    if (Time::Now() >= battle->nextShotTime) {
        battle->nextShotTime += SecondsBetweenShots;
        hand.Screenshot(fmt::format("battle-{:02}", Total().battles + 1));
    }
    fighter.Play(player);
}

bool Campaign::ReadReviveOffer() {
    const BattleViewController* screen = FindFirst<BattleViewController>();
    // With the offer gone, the plan is forgotten, so a later offer gets a fresh time.
    if (!screen || !screen->GetView().ReviveToast()->IsActive()) {
        reviveTapTime.reset();
        reviveTapped = false;
        return false;
    }
    // The ad's own screen is the shopper's; nothing else is touched until the ad has answered.
    if (reviveTapped && Hand::FindButton("AdContinue"))
        return false;
    if (reviveTapped) {
        hand.Wait(0.1f);
        return true;
    }
    if (!reviveTapTime) {
        const bool late = whim.Next() % 2 == 0;
        // Hand::Tap waits LookSeconds before it touches, so that is taken off here. A late draw of
        // 5.4 starts the hand at 4.7 seconds. An early draw of 0.5 gives a time already past, and
        // the tap lands about 0.7 seconds in.
        reviveTapTime = Time::Now() - LookSeconds + whim.Range(late ? LastMoments : ReadingSeconds, OfferSeconds);
    }
    if (Time::Now() < *reviveTapTime) {
        hand.Wait(0.05f);
        return true;
    }
    SceneObject* revive = Hand::FindButton("Revive");
    // A failed tap returns false, which lets Act go on to its other work; the time has already
    // passed, so the next step tries again.
    reviveTapped = revive && hand.Tap(*revive);
    return reviveTapped;
}

// Puts one thing on the bench a call: a body part first, then an element. With both in place there
// is nothing to choose.
void Campaign::Fuse() {
    const HeroLab* lab = FindFirst<HeroLab>();
    if (!lab || !lab->UpdateHeroLab() || (lab->Bench().ActiveBodyPart() && lab->Bench().ActiveElement()))
        return;
    std::vector<SceneObject*> choices;
    if (lab->Bench().ActiveBodyPart())
        for (const Element* element : FindAll<Element>())
            choices.push_back(&element->GetObject());
    else
        for (const BodyPart* part : FindAll<BodyPart>())
            choices.push_back(&part->GetObject());
    // True just after the tap that completes the pair, so each fusion is photographed once, after
    // a wait for it to play.
    if (hand.TapAnyOf(choices) && lab->Bench().ActiveBodyPart() && lab->Bench().ActiveElement()) {
        hand.Wait(1.8f);
        hand.Screenshot(fmt::format("fusion-{:02}", Total().battles + 1));
    }
}
