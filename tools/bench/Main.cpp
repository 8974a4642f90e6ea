// Measures the game under load. docs/performance.md has the targets.

#include "app/CommandLine.h"
#include "bench/BareAgents.h"
#include "bench/BareBodies.h"
#include "bench/Battle.h"
#include "bench/Crowd.h"
#include "bench/HeapCount.h"
#include "engine/base/Failures.h"
#include "engine/render/FrameRenderer.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <thread>

using namespace engine;

namespace {

/// A crowd has settled when its first shots, coins and enemies have been replaced, their ages are mixed, and the
/// engine's lists have grown to the room that it needs: after ten seconds at least, and not before an enemy could walk
/// from the wall to the hero.
constexpr float LeastSettlingSeconds = 10;
/// Of the crowd's enemies, about, in metres a second.
constexpr float EnemyWalkingSpeed = 3.2f;
/// Of the bot's fights, before the first is drawn for the count.
constexpr int DrawnSettlingFrames = 30;

int FramesToSettle(const Load& load) {
    const float seconds = std::max(LeastSettlingSeconds, load.side / 2 / EnemyWalkingSpeed);
    return static_cast<int>(std::ceil(seconds / Engine::FrameSeconds));
}

/// A battle's first seconds, in which each kind of shot, hit and coin is first heard.
constexpr int OpeningFrames = 5 * 60;

/// Leaves `work` out of the measured time.
template <class Work>
void Untimed(benchmark::State& state, const Work& work) {
    state.PauseTiming();
    work();
    state.ResumeTiming();
}

void BareLibraries(benchmark::State& state) {
    const Load load(static_cast<int>(state.range(0)));
    BareBodies bodies(load);
    BareAgents agents(load);
    float owed = 0;
    const auto runFrame = [&] {
        for (owed += Engine::FrameSeconds; owed >= Time::PhysicsStep; owed -= Time::PhysicsStep)
            bodies.Step(Time::PhysicsStep);
        agents.Update(Engine::FrameSeconds);
        for (int i = 0; i < load.enemies; ++i)
            bodies.MoveEnemy(i, agents.Position(i));
    };

    for (int i = FramesToSettle(load); i-- > 0;)
        runFrame();
    for (auto _ : state)
        runFrame();
}

/// A battle held at a crowd: each frame first makes up what the last one lost.
class CrowdedFrames {
public:
    explicit CrowdedFrames(int scale) : load(scale), crowd(battle.GetPlayer(), load) {}

    /// Runs until the crowd has settled.
    void Settle() {
        for (int i = FramesToSettle(load); i-- > 0;) {
            Run();
            Recount();
        }
    }
    void Run() {
        crowd.Refill(std::move(census));
        battle.GetSession().RunFrames();
    }
    /// What is alive after the last frame, for the next one to make up.
    const Crowd::Census& Recount() {
        census = Crowd::Count();
        return census;
    }

private:
    Battle battle;
    Load load;
    Crowd crowd;
    Crowd::Census census;
};

/// Making the replacements is measured with the frame. The counters are the means of what is alive after one, and of
/// the blocks that it asked the heap for.
void CrowdedBattle(benchmark::State& state) {
    CrowdedFrames frames(static_cast<int>(state.range(0)));
    const auto tally = [&state](const char* name, double count) {
        state.counters[name] = {state.counters[name] + count, benchmark::Counter::kAvgIterations};
    };

    frames.Settle();
    for (auto _ : state) {
        const HeapCount heap;
        frames.Run();
        const std::size_t allocations = heap.Allocations();
        Untimed(state, [&] {
            tally("allocs_per_frame", static_cast<double>(allocations));
            const Crowd::Census& census = frames.Recount();
            tally("enemies", static_cast<double>(census.enemies.size()));
            tally("shots", census.shots);
            tally("coins", static_cast<double>(census.coins.size()));
        });
    }
}

/// Settled frames of the shipped crowd that --steady-heap runs, and the blocks whose callers it shows.
constexpr int SteadyFrames = 60 * 60;
constexpr std::size_t TracedBlocks = 4;

/// Fails when a frame of the settled crowd asks the heap for a block, and shows who asked for the first.
int CheckSteadyHeap() {
    CrowdedFrames frames(1);
    frames.Settle();
    std::size_t allocations = 0;
    int framesThatAsked = 0;
    HeapCount::TraceFirst(TracedBlocks);
    for (int i = 0; i < SteadyFrames; ++i) {
        std::size_t asked = 0;
        {
            const HeapCount heap;
            frames.Run();
            asked = heap.Allocations();
        }
        allocations += asked;
        framesThatAsked += asked > 0 ? 1 : 0;
        frames.Recount();
    }
    if (allocations == 0) {
        fmt::print("bench: {} settled frames of the crowd asked the heap for nothing\n", SteadyFrames);
        return Failures::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    fmt::print(stderr, "bench: {} of {} settled frames of the crowd asked the heap for {} blocks\n", framesThatAsked,
               SteadyFrames, allocations);
    std::fflush(stderr);
    HeapCount::WriteTraces(STDERR_FILENO);
    return EXIT_FAILURE;
}

void SceneReload(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        Untimed(state, [&] { battle.PlayOn(); });
        battle.Reload();
        Untimed(state, [&] { battle.Begin(); });
    }
}

/// The first seconds of a battle just begun, with its sound made and mixed as on a device, and each frame begun on time
/// as in the window, so that what is made on other threads has its real time. The counter is the longest of those
/// frames. The game starts anew for each, so that each sound is made anew.
void BattleOpening(benchmark::State& state) {
    std::optional<Battle> battle;
    double longest = 0;
    for (auto _ : state) {
        battle.emplace(true);
        std::chrono::duration<double> spent{0};
        auto due = std::chrono::steady_clock::now();
        for (int frame = 0; frame < OpeningFrames; ++frame) {
            std::this_thread::sleep_until(due);
            const auto start = std::chrono::steady_clock::now();
            battle->PlayFrame();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            spent += took;
            longest = std::max(longest, took.count() * 1000);
            due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(Engine::FrameSeconds));
        }
        state.SetIterationTime(spent.count());
        battle.reset();
    }
    state.counters["longest_ms"] = longest;
}

/// One frame in every few of the bot's fights. The counters are those of the busiest.
void DrawnBattle(benchmark::State& state) {
    Battle battle;
    FrameRenderer& renderer = battle.GetSession().Renderer();
    FrameCounters most;
    // The driver compiles each shader when it is first drawn with.
    for (int i = 0; i < DrawnSettlingFrames; ++i) {
        battle.PlayOn();
        renderer.DrawOffscreen();
    }
    for (auto _ : state) {
        Untimed(state, [&] { battle.PlayOn(); });
        battle.GetSession().RunFrames();
        renderer.DrawOffscreen();
        most = {std::max(most.draws, renderer.Counters().draws),
                std::max(most.triangles, renderer.Counters().triangles)};
    }
    state.counters["draws"] = most.draws;
    state.counters["triangles"] = most.triangles;
}

/// A row of the results, for the help.
struct Row {
    const char* name;
    const char* work;
};
constexpr Row Rows[] = {
    {"BareLibraries/N",
     "a frame's share of Bullet and Detour alone, for the bodies, triggers and agents of CrowdedBattle/N"},
    {"CrowdedBattle/N",
     "a frame without drawing, held at N times 30 enemies, 300 shots and 100 coins; counter: allocs_per_frame, "
     "the heap blocks each frame asks for"},
    {"SceneReload", "the game's scene loaded anew from within a battle"},
    {"DrawnBattle", "a frame of the bot's fights, drawn offscreen; counters: the most draws and triangles"},
    {"BattleOpening", "a battle's first five seconds with their sound, begun on time; counter: the longest frame"},
};

void PrintHelp() {
    fmt::print("Usage: bench [--benchmark_filter=REGEX] [--benchmark_min_time=SECONDS] [--benchmark_repetitions=N]\n"
               "             [--benchmark_format=console|json|csv] [--benchmark_out=FILE] [--benchmark_list_tests]\n"
               "Measures the shipped game under load, one row for each of these (N is the size of the crowd):\n");
    for (const Row& row : Rows)
        fmt::print("  {:<18}{}\n", row.name, row.work);
    fmt::print("The targets, as shares of one another, are in docs/performance.md. Compare CPU times on a quiet\n"
               "machine. Every option of the benchmark library is taken; --benchmark_min_time=0 runs each row once.\n"
               "bench --steady-heap runs no row: it plays {} frames of the settled crowd of CrowdedBattle/1 and fails\n"
               "when one asks the heap for a block, showing who asked for the first {}.\n",
               SteadyFrames, TracedBlocks);
}

BENCHMARK(BareLibraries)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdedBattle)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneReload)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnBattle)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleOpening)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            PrintHelp();
            return EXIT_SUCCESS;
        }
    if (argc == 2 && std::string_view(argv[1]) == "--steady-heap") {
        try {
            return CheckSteadyHeap();
        } catch (const std::exception& error) {
            fmt::print(stderr, "bench: {}\n", error.what());
            return EXIT_FAILURE;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        fmt::print(stderr, "Run 'bench --help' for more.\n");
        return CommandLine::UsageError;
    }
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    benchmark::Shutdown();
    return Failures::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
