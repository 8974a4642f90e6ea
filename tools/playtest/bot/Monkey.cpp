#include "playtest/bot/Monkey.h"

#include "battle/actors/Player.h"
#include "engine/base/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "lab/fusion/HeroMaterial.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "playtest/bot/Fighter.h"

using namespace engine;

kits::LocalKitOptions Monkey::FickleKits() {
    using namespace kits;
    return {.nextAd =
                [this] {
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

void Monkey::Play(Session& session, std::int64_t frames) {
    constexpr int SecondsInADay = 24 * 60 * 60;
    Fighter fighter(session);
    const auto isInBattle = [] { return Player::Instance && Player::Instance->CanControlHero(); };
    while (session.FrameCount() < frames) {
        // It borrows the bot's thumb at times, or it would never see what comes after a battle.
        if (isInBattle() && Chance(0.4f)) {
            for (int turns = whim.Range(5, 60); turns > 0 && isInBattle(); --turns)
                fighter.Play(*Player::Instance);
            fighter.LetGo();
        } else if (Chance(0.6f)) {
            const Vec2 point = Chance(0.8f) ? TemptingPoint() : AnyPoint();
            for (int taps = Chance(0.3f) ? 2 : 1; taps > 0; --taps)
                session.Tap(point);
        } else if (Chance(0.4f)) {
            session.Drag({TemptingPoint()}, {AnyPoint()}, whim.Range(0.0f, 1.0f));
        } else if (Chance(0.1f)) {
            session.GetEngine().SetFocused(false);
            session.GetEngine().SetPaused(true);
            Clock::Jump(std::chrono::seconds(whim.Range(-SecondsInADay, 3 * SecondsInADay)));
            session.GetEngine().SetPaused(false);
            session.GetEngine().SetFocused(true);
        } else {
            session.RunSeconds(whim.Range(0.0f, Chance(0.2f) ? 4.0f : 0.5f));
        }
    }
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Screen::Current().Size();
    return {whim.Range(0.0f, size.x), whim.Range(0.0f, size.y)};
}

Vec2 Monkey::TemptingPoint() {
    std::vector<Vec2> points;
    for (const Button* button : FindAll<Button>())
        if (Sight::IsShown(button->GetObject()))
            points.push_back(ScreenRect(button->GetRect()).Center());
    for (const HeroMaterial* material : FindAll<HeroMaterial>())
        if (const std::optional<Vec2> point = Sight::TouchPoint(material->GetObject()))
            points.push_back(*point);
    return points.empty() ? AnyPoint() : points[whim.Next() % points.size()];
}
