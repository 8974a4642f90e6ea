// Drives the real game without a display, faster than real time, through pointer input only.

#include "app/CommandLine.h"
#include "app/SizeOption.h"
#include "engine/base/Failures.h"
#include "engine/content/Content.h"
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

using CommandLine::AddNumber;

// The option writes into `seed`, so the variable has to outlive the parse. The help shows as
// default whatever `seed` holds when this is called, so its default must be in place by then.
void AddSeedOption(CLI::App& command, std::uint64_t& seed, const char* description) {
    AddNumber(command, "--seed", seed, description, 0)->capture_default_str();
}

// Three subcommands bind these to the same `options`; they cannot clash, because `main` asks for
// exactly one subcommand.
void AddSessionOptions(CLI::App& command, Session::Options& options) {
    command.add_option("--save-dir", options.saveDir, "Folder in which the save is kept; by default nothing is kept")
        ->check(CommandLine::WritableFolder())
        ->type_name("DIR");
    AddSeedOption(command, options.seed, "Fixes all chance");
    AddSizeOption(command, options.size);
}

// Turns the text of --until into a goal. 'battles:5' leaves '5' after the prefix, which sets
// `options.battles` to 5. 'battles:-1' is a number too, but fails the test for 0 or more, falls
// through to the last branch and is refused there, as is 'battles:x'. 'complete' changes nothing,
// so the default of `Campaign::Options` has to be the goal that plays to the end.
void ReadGoal(const std::string& text, Campaign::Options& options) {
    constexpr std::string_view Battles = "battles:";
    if (text == "onboarding")
        options.goal = Campaign::Goal::Onboarding;
    else if (text.starts_with(Battles) && CLI::detail::lexical_cast(text.substr(Battles.size()), options.battles) &&
             options.battles >= 0)
        options.goal = Campaign::Goal::Battles;
    else if (text != "complete")
        throw CLI::ValidationError("--until", fmt::format("expected onboarding, battles:N with N 0 or more, or "
                                                          "complete, not '{}'",
                                                          text));
}

/// Tells of the failure, if there is one, and gives the number of failures.
int Attempt(const std::function<void()>& work) {
    // Work that throws is over, but the caller goes on, so that what was counted up to then still
    // reaches the report. An exception not derived from std::exception would pass through.
    try {
        work();
        return 0;
    } catch (const std::exception& error) {
        // Standard error, because the last line of standard output has to stay JSON.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

// Fills the report even when `Play` throws, as the totals are read from `campaign` afterwards. The
// result adds the bot's mishaps to the exceptions: a run that throws nothing but has a mishap
// total of 2 gives 2 errors.
int PlayCampaign(Session& session, const Campaign::Options& options, Report& report) {
    const auto start = std::chrono::steady_clock::now();
    Campaign campaign(session, options);
    const int errors = Attempt([&] { campaign.Play(); });
    report["battles"] = campaign.Total().battles;
    report["wins"] = campaign.Total().wins;
    // Indices start at 0 and the report's keys at 1, so index 0 is written as "1".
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
    // Game time comes from frames, 60 to a second, and not from a clock: 5400 frames are 90
    // seconds however fast they ran.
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

// The tally is passed in rather than returned, so whatever `Run` has put in it by the time of an
// exception is still reported.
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
    // Casts the numbers from 0 up to `Calls` to the enumeration, which therefore has to run from 0
    // without gaps; `tally.calls` needs an entry for each.
    for (int call = 0; call < engine::FaultyDisk::Calls; ++call)
        report["calls_undisturbed"][engine::FaultyDisk::Name(static_cast<engine::FaultyDisk::Call>(call))] =
            tally.calls[static_cast<std::size_t>(call)];
    report["calls_failed"] = tally.failed;
    return errors;
}

int TryMutations(std::uint64_t seed, int count, const std::string& only, Report& report) {
    MutationTrial::Tally tally;
    // Here the tally is the return value: if `Run` throws, the assignment does not happen and the
    // report shows the tally as it was constructed.
    const int errors = Attempt([&] { tally = MutationTrial::Run(seed, count, only); });
    report["refused"] = tally.refused;
    report["ran"] = tally.ran;
    report["ran_with_exceptions"] = tally.ranWithExceptions;
    report["unwinnable"] = tally.unwinnable;
    for (const auto& [kind, outcomes] : tally.byKind)
        report["kinds"][kind] = {{"refused", outcomes.refused},
                                 {"ran", outcomes.ran},
                                 {"ran_with_exceptions", outcomes.ranWithExceptions},
                                 {"unwinnable", outcomes.unwinnable},
                                 {"faults", outcomes.faults}};
    // The overall `faults` goes into the error count and gets no key of its own; the report gives
    // faults by kind.
    return errors + tally.faults;
}

/// Prints the last line and gives the exit status.
int Conclude(Report& report, int errors) {
    // Failures that the engine counted without an exception reaching `Attempt` are added here, so
    // this has to come after the last thing that can fail.
    errors += engine::Failures::Count();
    report["ok"] = errors == 0;
    report["errors"] = errors;
    fmt::print("{}\n", report.dump());
    // The status is 0 or 1 and not the count, because a shell sees just the low 8 bits: 256 errors
    // would look like success.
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
    // CLI11 copies the footer into a subcommand when that is added, so this has to stand before
    // the first `add_subcommand`.
    app.footer(Script::Help());
    CLI::App& script = *app.add_subcommand("script", "Plays the steps in a file");
    script.add_option("FILE", scriptFile, "The script to play: a text file of steps, listed below")
        ->required()
        ->check(CommandLine::ExistingFile())
        ->type_name("PATH");
    script.add_option("--stage", options.stage, "YAML file whose objects run in place of the game's scenes")
        ->check(CommandLine::ExistingFile())
        ->type_name("PATH");
    script
        .add_option("--shots", plan.shotsDir,
                    fmt::format("Folder for the screenshots that the script names with a relative path, and for the "
                                "bot's during 'win'; by default {}, without the bot's. Each is printed as it is saved",
                                Script::DefaultShotsFolder().string()))
        ->check(CommandLine::WritableFolder())
        ->type_name("DIR");

    CLI::App& campaign = *app.add_subcommand("campaign", "A bot plays on from whatever the save holds")->footer("");
    campaign.add_option_function<std::string>(
        "--until", [&plan](const std::string& goal) { ReadGoal(goal, plan); },
        "onboarding, battles:N (that many more; 0 starts the game and quits) or complete (the default: the last "
        "headquarters is full)");
    campaign.add_option("--ads", ads, "Watch the ads on offer, skip them, or accept them and have each one fail")
        ->check(CLI::IsMember({"watch", "skip", "fail"}))
        ->capture_default_str();
    campaign
        .add_option("--shots", plan.shotsDir,
                    "Folder for each distinct screen and moments of each battle; none by default")
        ->check(CommandLine::WritableFolder())
        ->type_name("DIR");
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
    AddNumber(monkeying, "--frames", monkeyFrames, "How many frames of touches, besides the bot's turns", 1)
        ->required();

    CLI::App& killing = *app.add_subcommand("kill", "Kills campaigns with SIGKILL and checks that nothing is lost");
    CLI::App& mutating = *app.add_subcommand("mutate", "Damages copies of content files, which must not crash it");
    mutating.add_option("--only", only, "Only the files whose path in content/ starts with this")
        ->check(CLI::Validator(
            [](const std::string& prefix) {
                return MutationTrial::FilesIn(engine::Content::FindFolder(), prefix).empty()
                           ? fmt::format("no file in content/ starts with '{}'", prefix)
                           : "";
            },
            ""))
        ->type_name("PATH");
    CLI::App& faulting =
        *app.add_subcommand("faults", "Plays campaigns on a disk that fails at the Nth call; nothing may be lost");
    AddNumber(faulting, "--battles", faultBattles, "How many battles each campaign plays", 1)->required();
    AddNumber(killing, "--count", count, "How many kills", 1)->required();
    AddNumber(mutating, "--count", count, "How many slips, each in a fresh copy", 1)->required();
    AddNumber(faulting, "--count", count, "How many campaigns on a failing disk", 1)->required();
    for (CLI::App* trial : {&killing, &mutating, &faulting})
        AddSeedOption(*trial->footer(""), options.seed, "Fixes the choices");

    for (CLI::App* command : {&script, &campaign, &monkeying})
        AddSessionOptions(*command, options);
    if (const std::optional<int> status = CommandLine::ParseCommandLine(app, argc, argv))
        return *status;

    // Made after the parse, which settles the seed, and before the session, so that it outlives
    // the session that uses its kits.
    Monkey monkey(options.seed);
    // 'watch' gives true and false, 'skip' false and false, 'fail' true and true: an ad has to be
    // accepted before it can fail.
    plan.acceptsOffers = ads != "skip";
    plan.adsFail = ads == "fail";
    plan.aim = aim == "crate" ? Fighter::Aim::Crate : Fighter::Aim::Enemies;
    // The kits have to be in `options` before the session is made, because its constructor takes a
    // copy and starts the game with it.
    if (monkeying.parsed())
        options.kits = monkey.FickleKits();
    else if (ads == "fail")
        options.kits.nextAd = [] { return kits::AdFate::Fails; };

    // The JSON keeps the order of insertion, so these keys come first, and later assignments
    // replace their values in place. The trials below do not set `frames`, so for them it stays 0.
    Report report{{"ok", false}, {"errors", 0}, {"frames", 0}};
    if (killing.parsed())
        return Conclude(report, TryKills(options.seed, count, report));
    if (mutating.parsed())
        return Conclude(report, TryMutations(options.seed, count, only, report));
    if (faulting.parsed())
        return Conclude(report, TryFaults(options.seed, count, faultBattles, report));

    // An optional, so that a game that cannot start is caught by `Attempt` and still ends in a
    // JSON line; `session` then stays empty and the play is skipped.
    std::optional<Session> session;
    int errors = Attempt([&] { session.emplace(options); });
    if (session) {
        if (script.parsed())
            errors += Attempt([&] { Script::Run(scriptFile, *session, plan.shotsDir); });
        else if (campaign.parsed())
            errors += PlayCampaign(*session, plan, report);
        else
            errors += PlayMonkey(*session, monkey, monkeyFrames, report);
        // Quitting comes before the hash, so that the hash covers whatever the game saves on its
        // way out, and the session is destroyed before `Conclude` reads the failure count.
        session->GetEngine().Quit();
        report["frames"] = session->FrameCount();
        report["state_hash"] = session->StateHash();
        session.reset();
    }
    return Conclude(report, errors);
}
