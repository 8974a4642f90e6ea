#include "playtest/trials/KillTrial.h"

#include "core/config/ConfigLibrary.h"
#include "core/config/HeadquartersConfig.h"
#include "core/config/HeroDatabase.h"
#include "core/config/MaterialDatabase.h"
#include "core/progress/OnboardingStep.h"
#include "core/progress/PrefsManager.h"
#include "core/progress/Strings.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lab/cards/CardInventoryController.h"
#include "playtest/Progress.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/bot/Campaign.h"
#include "playtest/trials/Child.h"
#include "screens/battle/BattleViewController.h"
#include "screens/store/PurchaseButton.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <ctime>
#include <fstream>

using namespace engine;
using namespace GameSystem;

namespace KillTrial {
namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

/// Then a new campaign begins, before this one has run out of things to upgrade.
constexpr int KillsInACampaign = 12;
/// The one pack that is bought. It is more than a campaign earns, so the packs can be counted in the coins.
constexpr int CoinsInPack = 500'000;
constexpr std::string_view PackCaption = "500,000";
constexpr std::string_view NoAdsCaption = "No Ads";
constexpr char CurrentLevelKey[] = "CurrentLevel";

enum class Aim { Anywhere, Purchase, Upgrade, Victory, Crate, Tap };
constexpr int Aims = 6;

// The longest delay from the moment aimed at to the kill.
constexpr microseconds AfterLaunch{2'000'000};
constexpr microseconds AfterPayment{3'000};
constexpr microseconds AfterSpending{400};
/// An aimed kill whose moment has not come after this many battles falls anywhere. Invasions come every third.
constexpr int PatienceInBattles = 6;
constexpr int PatienceForACrate = 9;
/// A kill aimed between a counted win and its payment falls on one of this many frames from the count, or on the
/// payment's own frame if that comes first.
constexpr int RewardWindowFrames = 300;

/// What the test store has on its books.
struct Sales {
    int packs = 0;
    bool noAds = false;
    bool unfinished = false;
};

Sales ReadSales(const fs::path& saveDir) {
    std::ifstream file(saveDir / "test-store.json");
    if (!file)
        return {};
    const auto books = nlohmann::json::parse(file);
    Sales sales;
    for (const auto& sale : books.at("sales")) {
        sales.noAds |= sale.at("product") == "torvane_noads";
        sales.unfinished |= !sale.at("finished").get<bool>();
    }
    sales.packs = books.at("salesMade").get<int>() - sales.noAds;
    return sales;
}

int SavedCoins() {
    return Settings::GetInt(Strings::Prefs::Currency);
}

/// The cards that all heroes were given, those spent on upgrades included.
std::int64_t SavedCards() {
    std::int64_t cards = 0;
    for (const Ref<HeroData>& hero : Content::Load<HeroDatabase>("catalogue/hero_database").AllHeroes()) {
        if (!PrefsManager::IsHeroOwned(*hero))
            continue;
        const HeroProgress card = PrefsManager::GetHeroCardData(*hero);
        for (int level = 1; level < card.currentLevel; ++level)
            cards += level + 1;
        cards += card.progress;
    }
    return cards;
}

using Save = std::map<std::string, Settings::Value>;

int SavedInt(const Save& save, const char* key) {
    const auto found = save.find(key);
    const int* value = found == save.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : 0;
}

/// What a win gives besides its coins and its crate, as far as it can be counted. Only in the game scene.
struct Gains {
    std::int64_t cards = 0;
    int materials = 0, cleared = 0, invasions = 0, onboardingStep = 0;

    static Gains Saved() {
        Gains gains{.cards = SavedCards(),
                    .cleared = Settings::GetInt(Strings::Prefs::TotalClearedLevels),
                    .invasions = Settings::GetInt(Strings::Prefs::CurrentInvasionLevel),
                    .onboardingStep = Settings::GetInt(Strings::Prefs::ObStep)};
        const Ref<MaterialDatabase> materials = ConfigLibrary::Instance->GetConfigByType<MaterialDatabase>();
        for (const auto& part : materials->BodyParts())
            gains.materials += PrefsManager::IsMaterialUnlocked(*part);
        for (const auto& element : materials->Elements())
            gains.materials += PrefsManager::IsMaterialUnlocked(*element);
        return gains;
    }
    bool operator==(const Gains&) const = default;
    std::string Describe() const {
        return fmt::format("{} cards, {} materials, {} levels cleared, {} invasions won, onboarding step {}", cards,
                           materials, cleared, invasions, onboardingStep);
    }
};

/// What a won battle's reward is owed in the save.
struct Owed {
    std::optional<int> coins;
    bool crate = false;

    static Owed Saved() {
        Owed owed{.crate = Settings::HasKey(Strings::Prefs::OwedCrate)};
        if (Settings::HasKey(Strings::Prefs::OwedCoins))
            owed.coins = Settings::GetInt(Strings::Prefs::OwedCoins);
        return owed;
    }
};

/// The saved coins and the prices of all saved upgrades. Nothing that a player does may lower it. Only in the game
/// scene.
std::optional<int> Worth() {
    const auto* cards = FindFirst<CardInventoryController>();
    if (!cards)
        return std::nullopt;
    int worth = SavedCoins();
    for (const HeadquarterData& headquarters : ConfigLibrary::Instance->GetConfigByType<HeadquartersConfig>()->HqData())
        for (const HqUpgradeTypeCosts& track : headquarters.UpgradeCosts())
            for (int level = PrefsManager::GetHQUpgradeLevel(headquarters.HqType(), track.HqUpgradeType()); level > 0;)
                worth += track.Costs().at(static_cast<std::size_t>(--level));
    for (const Ref<HeroData>& hero : ConfigLibrary::Instance->GetConfigByType<HeroDatabase>()->AllHeroes())
        if (PrefsManager::IsHeroOwned(*hero))
            for (int level = PrefsManager::GetHeroCardData(*hero).currentLevel; level > 1;)
                worth += cards->CalculateUpgradeCost({hero, {.currentLevel = --level}});
    return worth;
}

/// One run of the game, from its launch to its kill.
class Life {
public:
    Life(const fs::path& saveDir, std::uint64_t seed, Aim aim, int& bestWorth)
        : whim(seed), aim(aim), bestWorth(bestWorth) {
        if (aim == Aim::Anywhere)
            DieWithin(AfterLaunch);
        session.emplace(Session::Options{.saveDir = saveDir, .seed = seed});
        coins = SavedCoins();
        session->GetEngine().At(Phase::Committed, [this] { NoteWhatIsSaved(); });
        if (aim == Aim::Tap) {
            session->GetEngine().At(Phase::Committed, [this] { committedWorth = Worth(); });
            session->GetEngine().At(Phase::Kits, [this] { KillAfterAGainfulTap(); });
        }
        session->GetEngine().At(Phase::Layout, [this] { NoticeSpending(); });
    }

    [[noreturn]] void Live() {
        const int patience = aim == Aim::Crate ? PatienceForACrate : PatienceInBattles;
        for (int battles = 0;; ++battles) {
            if (battles == patience)
                DieWithin(AfterLaunch);
            Campaign(*session, {.goal = Campaign::Goal::Battles, .battles = 1}).Play();
            if (aim == Aim::Purchase || whim.Range(0, 4) == 0)
                GoShopping();
        }
    }

private:
    /// The kernel sends the signal, so it falls between any two instructions.
    void DieWithin(microseconds longest) {
        const long nanoseconds = 1000L * whim.Range(1, static_cast<int>(longest.count()));
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        const itimerspec delay{.it_value = {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
        timer_t timer;
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
            throw std::runtime_error("The timer for the kill cannot be set");
    }

    /// Right after a frame's commit, what is in memory is what a kill before the next commit would leave. So this
    /// checks every frame as a kill would.
    void NoteWhatIsSaved() {
        if (Settings::All() == saved)
            return;
        const std::optional<int> worth = Worth();
        if (!worth)
            return;
        if (*worth < bestWorth)
            throw std::runtime_error(fmt::format("{} coins went without their upgrade", bestWorth - *worth));
        bestWorth = *worth;
        const Gains gains = Gains::Saved();
        CheckCountedWin(gains);
        CheckOwedWin(gains);
        saved = Settings::All();
        savedGains = gains;
    }

    /// The frame that counts a win also owes its reward (the base coins of a battle, or an invasion's crate) and
    /// gives the rest: a battle's card, the cleared level, an invasion's count and the onboarding's next step.
    void CheckCountedWin(const Gains& gains) const {
        if (saved.empty())
            return; // The first sight of this run's save.
        const Owed owed = Owed::Saved();

        if (Settings::GetInt(CurrentLevelKey) != SavedInt(saved, CurrentLevelKey) + 1)
            return;
        const auto* screen = FindFirst<BattleViewController>();
        if (!owed.crate && owed.coins != (screen ? std::optional(screen->BaseCoins()) : std::nullopt))
            throw std::runtime_error(fmt::format("A win was counted and {} coins of {} are owed",
                                                 owed.coins.value_or(0), screen ? screen->BaseCoins() : -1));
        Gains expected = savedGains;
        expected.materials = gains.materials; // What is left to win cannot be told from the save.
        expected.cards += !owed.crate;
        ++expected.cleared;
        expected.invasions += owed.crate;
        if (!Settings::GetFlag(Strings::Prefs::OBDone))
            expected.onboardingStep = owed.crate ? OnboardingStep::CardUpgrade : savedGains.onboardingStep + 1;
        if (gains != expected)
            throw std::runtime_error(
                fmt::format("A win was counted with {}, where it gives {}", gains.Describe(), expected.Describe()));
    }

    /// From one frame to the next while a win's reward is still owed, nothing else that the win gives changes: it was
    /// all given when the win was counted, so that a kill in between loses none of it.
    void CheckOwedWin(const Gains& gains) const {
        const Owed owed = Owed::Saved();
        const bool stillOwed = (owed.coins && saved.contains(Strings::Prefs::OwedCoins)) ||
                               (owed.crate && saved.contains(Strings::Prefs::OwedCrate));
        if (stillOwed && gains != savedGains)
            throw std::runtime_error(
                fmt::format("While a win's reward was owed, {} became {}", savedGains.Describe(), gains.Describe()));
    }

    /// Just before the frame is saved.
    void NoticeSpending() {
        if (std::exchange(coins, SavedCoins()) > SavedCoins() && aim == Aim::Upgrade)
            DieWithin(AfterSpending);
        // Or the next start would pay it again.
        const Owed owed = Owed::Saved();
        if (const auto* screen = FindFirst<BattleViewController>();
            screen && screen->IsRewardPaid() && (owed.coins || owed.crate))
            throw std::runtime_error("A reward was paid and is still owed");
        if (aim == Aim::Victory || aim == Aim::Crate)
            NoticeReward(aim == Aim::Victory ? Strings::Prefs::OwedCoins : Strings::Prefs::OwedCrate);
    }

    /// In a frame whose taps (a free gift, a gift box's coins) made the save worth more, after the taps and before the
    /// frame's commit: the kill undoes the taps, which were never saved.
    void KillAfterAGainfulTap() const {
        const std::optional<int> worth = Worth();
        if (worth && committedWorth && *worth > *committedWorth)
            raise(SIGKILL);
    }

    /// Aims at a frame between the count of a win and its payment, or at the payment's own.
    void NoticeReward(const char* key) {
        const bool owed = Settings::HasKey(key);
        if (owed && !std::exchange(rewardOwed, true))
            framesToKill = whim.Range(0, RewardWindowFrames);
        else if (rewardOwed && (!owed || framesToKill-- == 0))
            DieWithin(AfterSpending);
        rewardOwed = owed;
    }

    /// Does nothing when the store is covered or still closed.
    void GoShopping() {
        Hand hand(*session, {});
        if (!hand.TapButton("StoreButton"))
            return;
        hand.Wait(1);
        const bool wantsNoAds = whim.Range(0, 3) == 0;
        if (!(wantsNoAds && Choose(hand, NoAdsCaption)) && !Choose(hand, PackCaption))
            return;
        hand.Wait(1);
        const Vec2 buy = Sight::TouchPoint(*Ref(Hand::FindButton("TestStoreBuy"))).value();
        session->Touch(TouchPhase::Began, buy);
        session->RunFrames();
        if (aim == Aim::Purchase)
            DieWithin(AfterPayment);
        session->Touch(TouchPhase::Ended, buy);
        hand.Wait(1);
    }

    static bool Choose(Hand& hand, std::string_view caption) {
        for (const PurchaseButton* row : FindAll<PurchaseButton>())
            if (row->purchaseNameTxt->GetText().starts_with(caption))
                return hand.Tap(row->purchaseBtn->GetObject());
        return false;
    }

    Generator whim;
    Aim aim;
    int& bestWorth;
    std::optional<Session> session;
    Save saved;
    Gains savedGains;
    int coins = 0;
    bool rewardOwed = false;
    int framesToKill = 0;
    std::optional<int> committedWorth; ///< At the last commit.
};

/// Starts the game as the player would after the kill, and lets the store report what it still owes.
int Audit(const fs::path& saveDir, int bestWorth, Tally& tally) {
    const Sales paid = ReadSales(saveDir);
    Session session({.saveDir = saveDir});
    const Owed owed = Owed::Saved();
    const std::int64_t coinsBefore = SavedCoins(), cardsBefore = SavedCards();
    const int clearedBefore = Settings::GetInt(Strings::Prefs::TotalClearedLevels),
              invasionsBefore = Settings::GetInt(Strings::Prefs::CurrentInvasionLevel);
    tally.unpaidWins += owed.coins.has_value();
    tally.unopenedCrates += owed.crate;
    Hand hand(session, {});
    // A kill before the consent was answered leaves it to be asked again.
    if (!session.RunUntil([&] { return hand.TapButton("ConsentAllow") || Worth().has_value(); }, 30) ||
        !session.RunUntil([] { return Worth().has_value(); }, 30))
        throw std::runtime_error("The lab was not reached");
    // Packs that the store still owed come on top.
    if (const std::int64_t paidNow = SavedCoins() - coinsBefore - owed.coins.value_or(0);
        paidNow < 0 || paidNow % CoinsInPack != 0)
        throw std::runtime_error(
            fmt::format("{} coins were owed for a win, and {} were paid", owed.coins.value_or(0), paidNow));
    if (SavedCards() != cardsBefore + owed.crate)
        throw std::runtime_error(
            fmt::format("{} crates were owed, and {} cards given", int{owed.crate}, SavedCards() - cardsBefore));
    if (Owed::Saved().coins || Owed::Saved().crate)
        throw std::runtime_error("A reward is still owed after the start");
    // A win that was counted is not counted again.
    if (Settings::GetInt(Strings::Prefs::TotalClearedLevels) != clearedBefore ||
        Settings::GetInt(Strings::Prefs::CurrentInvasionLevel) != invasionsBefore)
        throw std::runtime_error("The start changed the counts of cleared levels and won invasions");
    if (*Worth() < bestWorth)
        throw std::runtime_error(fmt::format("The save is worth {} coins, and was worth {}", *Worth(), bestWorth));
    session.RunSeconds(5);
    if (*Worth() / CoinsInPack != paid.packs)
        throw std::runtime_error(fmt::format("{} packs were paid for, {} given", paid.packs, *Worth() / CoinsInPack));
    if (Settings::GetFlag(Strings::Prefs::NoAdsPurchased) != paid.noAds)
        throw std::runtime_error("The save and the store disagree on the no-ads purchase");
    if (ReadSales(saveDir).unfinished)
        throw std::runtime_error("A purchase was left unfinished");
    return 0;
}

/// A sound save opens without a word on standard error.
void Expect(const Child::Ending& ending, Child::Ending::Kind kind, const std::string& what) {
    if (ending.kind != kind || (kind == Child::Ending::Kind::Exited && ending.status != 0) || !ending.output.empty())
        throw std::runtime_error(fmt::format("{}: {}", what, ending.Describe()));
}

void KillOneCampaign(Generator& whim, int kills, Tally& tally, Progress& progress) {
    const TemporaryFolder folder;
    const fs::path saveDir = folder.Path() / "save", copy = folder.Path() / "copy";
    const Child::Shared<int> bestWorth;
    const Child::Shared<Tally> audited;
    const int purchasesBefore = tally.purchases;
    for (; kills > 0; --kills) {
        const std::uint64_t seed = whim.Next();
        const auto aim = static_cast<Aim>(tally.kills++ % Aims);
        Expect(Child::Run([&]() -> int { Life(saveDir, seed, aim, *bestWorth).Live(); }), Child::Ending::Kind::Killed,
               fmt::format("Before kill {}", tally.kills));

        const Sales sales = ReadSales(saveDir);
        tally.purchases = purchasesBefore + sales.packs + sales.noAds;
        tally.unfinishedPurchases += sales.unfinished;
        // On a copy, so that the next life too starts from just what the kill left.
        fs::create_directories(saveDir);
        fs::remove_all(copy);
        fs::copy(saveDir, copy);
        *audited = {};
        Expect(Child::Run([&] { return Audit(copy, *bestWorth, *audited); }), Child::Ending::Kind::Exited,
               fmt::format("After kill {}", tally.kills));
        tally.unpaidWins += audited->unpaidWins;
        tally.unopenedCrates += audited->unopenedCrates;
        progress.Done(tally.kills);
    }
}

} // namespace

void Run(std::uint64_t seed, int kills, Tally& tally) {
    Generator whim(seed);
    Progress progress("kill", kills);
    progress.Done(0);
    while (tally.kills < kills)
        KillOneCampaign(whim, std::min(kills - tally.kills, KillsInACampaign), tally, progress);
}

} // namespace KillTrial
