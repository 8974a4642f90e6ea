/*
 * Sends random touches, drags, waits and absences to the session in rounds, and lets the campaign
 * bot prove after each that the game can still go on. Each choice, the fates of ads and purchases
 * included, is drawn from the one generator `whim`. A draw that is added, dropped or moved
 * therefore changes all that follows for the same seed.
 */
#include "playtest/bot/Monkey.h"

#include "battle/actors/Player.h"
#include "engine/base/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "lab/fusion/HeroMaterial.h"
#include "playtest/Progress.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "playtest/bot/Campaign.h"

using namespace engine;

namespace {
constexpr int LongestRound = 8000; // Frames.
constexpr float AdSeconds = 3.5f;  // Left to itself it would close nearly every ad before the reward.
constexpr int SecondsInADay = 24 * 60 * 60;
} // namespace

kits::LocalKitOptions Monkey::FickleKits() {
    using namespace kits;
    return {.nextAd =
                [this] {
                    // An entry that stands twice is twice as likely: Shown comes up in two of five
                    // draws, each other fate in one.
                    constexpr AdFate Fates[] = {AdFate::Shown, AdFate::Shown, AdFate::Clicked, AdFate::Fails,
                                                AdFate::Stalls};
                    return Fates[whim.Next() % std::size(Fates)];
                },
            .nextPurchase =
                [this] {
                    constexpr PurchaseFate Fates[] = {PurchaseFate::Offered, PurchaseFate::Offered, PurchaseFate::Fails,
                                                      PurchaseFate::Stalls};
                    return Fates[whim.Next() % std::size(Fates)];
                }};
}

// `frames` is a budget for the monkey alone. A round may overrun its share, since its last action
// is played to the end, so the budget can fall below zero and the progress is held at the total.
// Of 10000 frames a round that took 8100 leaves 1900, which then caps the next one.
void Monkey::Play(Session& session, std::int64_t frames) {
    const auto letTheBotCarryOn = [&] { Campaign(session, {.goal = Campaign::Goal::Battles, .battles = 1}).Play(); };
    Progress progress("monkey", frames);
    progress.Done(0);
    for (const std::int64_t total = frames; frames > 0; progress.Done(total - std::max<std::int64_t>(frames, 0))) {
        // Taken anew in each pass, after the bot has played, which keeps the bot's frames out of
        // the subtraction below.
        const std::int64_t start = session.FrameCount();
        PlayRound(session, std::min<std::int64_t>(frames, whim.Range(1, LongestRound)));
        frames -= session.FrameCount() - start;
        ++rounds;
        // With the budget spent the restart is certain, and no chance is drawn for it.
        if (frames <= 0 || Chance(0.15f))
            session.Restart();
        letTheBotCarryOn();
    }
}

// Picks one action after another until the frames are used up. Each chance applies to what the
// branches above it leave over: with no battle and no ad on the screen, 60% of the actions are
// taps, 16% drags, 2.4% absences and 21.6% waits.
void Monkey::PlayRound(Session& session, std::int64_t frames) {
    Fighter fighter(session);
    const auto isInBattle = [] { return Player::Instance && Player::Instance->CanControlHero(); };
    const int headquarters = Settings::GetInt("CurrentHq");
    // It borrows the bot's thumb, in some rounds to win and in others hardly at all, to see what follows a battle.
    const float skill = whim.Range(0.0f, 0.6f);
    for (const std::int64_t end = session.FrameCount() + frames; session.FrameCount() < end;) {
        if (isInBattle() && Chance(skill)) {
            // The battle can end during these turns, so it is asked about before each one.
            for (int turns = whim.Range(5, 60); turns > 0 && isInBattle(); --turns)
                fighter.Play(*Player::Instance);
            fighter.LetGo();
        } else if (Hand::FindButton("AdClose") && Chance(0.2f)) {
            session.RunSeconds(AdSeconds);
        } else if (Chance(0.6f)) {
            const Vec2 point = Chance(0.8f) ? TemptingPoint() : AnyPoint();
            // Both taps of a double tap use the same point, so the second lands on whatever the
            // first has brought up there.
            for (int taps = Chance(0.3f) ? 2 : 1; taps > 0; --taps)
                Tap(session, point);
        } else if (Chance(0.4f)) {
            session.Drag({TemptingPoint()}, {AnyPoint()}, whim.Range(0.0f, 1.0f));
        } else if (Chance(0.1f)) {
            GoAway(session);
        } else {
            session.RunSeconds(whim.Range(0.0f, Chance(0.2f) ? 4.0f : 0.5f));
        }
    }
    // Adds the difference over this round, so that moves made while the campaign bot plays are
    // left out. From 1 to 3 counts as two.
    headquartersMoves += Settings::GetInt("CurrentHq") - headquarters;
}

void Monkey::Tap(Session& session, Vec2 point) {
    // Looked up before the touch, which may change what lies under the point.
    const SceneObject* target = EventSystem::PressTarget(point);
    if (const Button* button = target ? target->Get<Button>() : nullptr; button && button->AcceptsTaps())
        ++tapped[target->Name()];
    // Down to both in one frame, as when the game stutters.
    session.Touch(TouchPhase::Began, point);
    session.RunFrames(whim.Range(0, 4));
    session.Touch(TouchPhase::Ended, point);
    session.RunFrames(whim.Range(0, 3));
}

// Leaves as a phone app does, focus first and then the pause, and returns in the reverse order.
// The clock jumps while the game is paused, by anything from a day back to three days ahead.
void Monkey::GoAway(Session& session) {
    session.GetEngine().SetFocused(false);
    session.GetEngine().SetPaused(true);
    Clock::Jump(std::chrono::seconds(whim.Range(-SecondsInADay, 3 * SecondsInADay)));
    session.GetEngine().SetPaused(false);
    session.GetEngine().SetFocused(true);
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Screen::Current().Size();
    return {whim.Range(0.0f, size.x), whim.Range(0.0f, size.y)};
}

Vec2 Monkey::TemptingPoint() {
    std::vector<Vec2> points;
    // Drawn once for the whole search: in 70% of the calls only buttons that a touch would reach
    // are gathered, in the rest all that are shown. Materials must be reachable in either case.
    const bool isReachable = Chance(0.7f);
    for (const Button* button : FindAll<Button>())
        if (isReachable ? Sight::TouchPoint(button->GetObject()).has_value() : Sight::IsShown(button->GetObject()))
            points.push_back(ScreenRect(button->GetRect()).Center());
    for (const HeroMaterial* material : FindAll<HeroMaterial>())
        if (const std::optional<Vec2> point = Sight::TouchPoint(material->GetObject()))
            points.push_back(*point);
    // The test for an empty list has to come first, as a remainder by zero is undefined.
    return points.empty() ? AnyPoint() : points[whim.Next() % points.size()];
}
