// Drives the real game without a display, faster than real time, through pointer input only.

#include "app/SizeOption.h"
#include "engine/base/Failures.h"
#include "engine/storage/FaultyDisk.h"
#include "playtest/Script.h"
#include "playtest/bot/Campaign.h"
#include "playtest/bot/Monkey.h"
#include "playtest/trials/FaultTrial.h"
#include "playtest/trials/KillTrial.h"
#include "playtest/trials/MutationTrial.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Report = nlohmann::ordered_json;

void AddSessionOptions(CLI::App& command, Session::Options& options) {
    command.add_option("--save-dir", options.saveDir, "Where the save is kept; by default nothing is kept");
    command.add_option("--seed", options.seed, "Fixes all chance")->capture_default_str();
    AddSizeOption(command, options.size);
}

void ReadGoal(const std::string& text, Campaign::Options& options) {
    constexpr std::string_view Battles = "battles:";
    if (text == "onboarding")
        options.goal = Campaign::Goal::Onboarding;
    else if (text.starts_with(Battles) && CLI::detail::lexical_cast(text.substr(Battles.size()), options.battles))
        options.goal = Campaign::Goal::Battles;
    else if (text != "complete")
        throw CLI::ValidationError("--until", "expected onboarding, battles:N or complete");
}

/// Tells of the failure, if there is one, and gives the number of failures.
int Attempt(const std::function<void()>& work) {
    try {
        work();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

int PlayCampaign(Session& session, const Campaign::Options& options, Report& report) {
    const auto start = std::chrono::steady_clock::now();
    Campaign campaign(session, options);
    const int errors = Attempt([&] { campaign.Play(); });
    report["battles"] = campaign.Total().battles;
    report["wins"] = campaign.Total().wins;
    for (const auto& [index, score] : campaign.Scores())
        report["headquarters"][std::to_string(index + 1)] = {{"battles", score.battles}, {"wins", score.wins}};
    if (options.aim == Fighter::Aim::Crate) {
        const Mishaps::Counts& seen = campaign.MishapsSeen();
        report["crates_opened_on_a_fallen_hero"] = seen.cratesOpenedOnAFallenHero;
        report["deaths_behind_the_gift_box"] = seen.deathsBehindTheGiftBox;
        report["revive_taps_that_did_not_revive"] = seen.reviveTapsThatDidNotRevive;
        report["coins_gathered_while_fallen"] = seen.coinsGatheredWhileFallen;
        report["crates_opened"] = seen.cratesOpened;
        report["deaths"] = seen.deaths;
        report["revive_taps"] = seen.reviveTaps;
    }
    report["game_seconds"] = static_cast<double>(session.FrameCount()) / 60;
    report["wall_seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return errors + campaign.MishapsSeen().Total();
}

int PlayMonkey(Session& session, Monkey& monkey, std::int64_t frames, Report& report) {
    const int errors = Attempt([&] { monkey.Play(session, frames); });
    report["rounds"] = monkey.Rounds();
    report["headquarters_moves"] = monkey.HeadquartersMoves();
    report["tapped"] = monkey.Tapped();
    return errors;
}

int TryKills(std::uint64_t seed, int count, Report& report) {
    KillTrial::Tally tally;
    const int errors = Attempt([&] { KillTrial::Run(seed, count, tally); });
    report["kills"] = tally.kills;
    report["purchases"] = tally.purchases;
    report["kills_inside_a_purchase"] = tally.unfinishedPurchases;
    report["kills_before_a_wins_coins"] = tally.unpaidWins;
    report["kills_before_a_crate"] = tally.unopenedCrates;
    return errors;
}

int TryFaults(std::uint64_t seed, int count, int battles, Report& report) {
    FaultTrial::Tally tally;
    const int errors = Attempt([&] { FaultTrial::Run(seed, count, battles, tally); });
    report["runs"] = tally.runs;
    report["lasting_faults"] = tally.lasting;
    report["refused_starts"] = tally.refusedStarts;
    for (int call = 0; call < engine::FaultyDisk::Calls; ++call)
        report["calls_undisturbed"][engine::FaultyDisk::Name(static_cast<engine::FaultyDisk::Call>(call))] =
            tally.calls[static_cast<std::size_t>(call)];
    report["calls_failed"] = tally.failed;
    return errors;
}

int TryMutations(std::uint64_t seed, int count, const std::string& only, Report& report) {
    MutationTrial::Tally tally;
    const int errors = Attempt([&] { tally = MutationTrial::Run(seed, count, only); });
    report["refused"] = tally.refused;
    report["ran"] = tally.ran;
    report["ran_with_exceptions"] = tally.ranWithExceptions;
    report["unwinnable"] = tally.unwinnable;
    return errors + tally.faults;
}

/// Prints the last line and gives the exit status.
int Conclude(Report& report, int errors) {
    errors += engine::Failures::Count();
    report["ok"] = errors == 0;
    report["errors"] = errors;
    fmt::print("{}\n", report.dump());
    return errors == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Session::Options options;
    Campaign::Options plan;
    std::filesystem::path scriptFile;
    std::string ads = "skip";
    std::string aim = "enemies";
    std::int64_t monkeyFrames = 0;
    int count = 0;
    int faultBattles = 0;
    std::string only;

    CLI::App app("Plays Torvane without a display. The last line of its output is JSON.", "playtest");
    app.require_subcommand(1);
    app.footer(Script::Help());
    CLI::App& script = *app.add_subcommand("script", "Plays the steps in a file");
    script.add_option("FILE", scriptFile)->required();
    script.add_option("--stage", options.stage, "Runs the objects in this YAML file in place of the game's scenes");
    script.add_option("--shots", plan.shotsDir, "Where screenshots with a relative path go");

    CLI::App& campaign = *app.add_subcommand("campaign", "A bot plays on from whatever the save holds")->footer("");
    campaign.add_option_function<std::string>(
        "--until", [&plan](const std::string& goal) { ReadGoal(goal, plan); },
        "onboarding, battles:N (that many more) or complete (the default: the last headquarters is full)");
    campaign.add_option("--ads", ads, "Watch the ads on offer, skip them, or accept them and have each one fail")
        ->check(CLI::IsMember({"watch", "skip", "fail"}))
        ->capture_default_str();
    campaign.add_option("--shots", plan.shotsDir, "Saves each distinct screen and moments of each battle here");
    campaign
        .add_option("--aim", aim,
                    "Fight where the enemies are, or from the kept crate's spot, tapping REVIVE late as often as not "
                    "and counting each crate opened on a fallen hero, death behind the gift box, tap on REVIVE that "
                    "did not revive and coin gathered while fallen")
        ->check(CLI::IsMember({"enemies", "crate"}))
        ->capture_default_str();

    CLI::App& monkeying =
        *app.add_subcommand("monkey", "Touches at random, with unreliable kits; the bot must be able to carry on")
             ->footer("");
    monkeying.add_option("--frames", monkeyFrames, "How long, without the bot's turns")->required();

    CLI::App& killing = *app.add_subcommand("kill", "Kills campaigns with SIGKILL and checks that nothing is lost");
    CLI::App& mutating = *app.add_subcommand("mutate", "Damages copies of content files, which must not crash it");
    mutating.add_option("--only", only, "Only the files whose path in content/ starts with this");
    CLI::App& faulting =
        *app.add_subcommand("faults", "Plays campaigns on a disk that fails at the Nth call; nothing may be lost");
    faulting.add_option("--battles", faultBattles, "How long each campaign is")->required();
    for (CLI::App* trial : {&killing, &mutating, &faulting}) {
        trial->footer("")->add_option("--count", count, "How many times")->required();
        trial->add_option("--seed", options.seed, "Fixes the choices")->capture_default_str();
    }

    for (CLI::App* command : {&script, &campaign, &monkeying})
        AddSessionOptions(*command, options);
    CLI11_PARSE(app, argc, argv);

    Monkey monkey(options.seed);
    plan.acceptsOffers = ads != "skip";
    plan.adsFail = ads == "fail";
    plan.aim = aim == "crate" ? Fighter::Aim::Crate : Fighter::Aim::Enemies;
    if (monkeying.parsed())
        options.kits = monkey.FickleKits();
    else if (ads == "fail")
        options.kits.nextAd = [] { return kits::AdFate::Fails; };

    Report report{{"ok", false}, {"errors", 0}, {"frames", 0}};
    if (killing.parsed())
        return Conclude(report, TryKills(options.seed, count, report));
    if (mutating.parsed())
        return Conclude(report, TryMutations(options.seed, count, only, report));
    if (faulting.parsed())
        return Conclude(report, TryFaults(options.seed, count, faultBattles, report));

    std::optional<Session> session;
    int errors = Attempt([&] { session.emplace(options); });
    if (session) {
        if (script.parsed())
            errors += Attempt([&] { Script::Run(scriptFile, *session, plan.shotsDir); });
        else if (campaign.parsed())
            errors += PlayCampaign(*session, plan, report);
        else
            errors += PlayMonkey(*session, monkey, monkeyFrames, report);
        session->GetEngine().Quit();
        report["frames"] = session->FrameCount();
        report["state_hash"] = session->StateHash();
        session.reset();
    }
    return Conclude(report, errors);
}
