// A battle-sized physics world (30 aircraft-sized bodies moved by code, 300 rounds of radius
// 0.05 at 1,000-1,500 units per second, a sea plane) stepped for 600 frames, timed through
// the engine and as plain Bullet programs with the same shapes and motions.

#include "battle_plan.h"
#include "engine_battle.h"
#include "plain_battle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace bench_physics;

namespace {

const BattlePlan kPlan;

template <class Battle, class... Args>
void Play(benchmark::State& state, Args... args) {
    int hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<Battle>(kPlan, args...);
        state.ResumeTiming();
        for (int frame = 0; frame < BattlePlan::kFrames; ++frame) {
            battle->Frame();
        }
        state.PauseTiming();
        hits = battle->hits();
        battle.reset();
        state.ResumeTiming();
    }
    state.counters["hits"] = hits;
}

void Engine(benchmark::State& state) {
    Play<EngineBattle>(state);
}

void PlainSwept(benchmark::State& state) {
    Play<PlainBattle>(state, PlainBattle::Rounds::Swept);
}

void PlainContinuous(benchmark::State& state) {
    Play<PlainBattle>(state, PlainBattle::Rounds::Continuous);
}

// Keeps the fastest run of each benchmark for the closing note: on a shared machine it is the
// one least slowed by other work.
class NoteTaker : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                fastest[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> fastest;  // milliseconds per 600 frames
};

double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

}  // namespace

void Battle(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Fastest);
}

BENCHMARK(Engine)->Apply(Battle);
BENCHMARK(PlainSwept)->Apply(Battle);
BENCHMARK(PlainContinuous)->Apply(Battle);

int main(int argc, char** argv) {
    // The three battles take turns, so a machine that gets busier meanwhile slows all alike.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    NoteTaker notes;
    benchmark::RunSpecifiedBenchmarks(&notes);
    benchmark::Shutdown();
    const auto& m = notes.fastest;
    if (m.count("Engine") && m.count("PlainSwept")) {
        const double frames = BattlePlan::kFrames;
        std::printf("\n600 frames of battle (fastest of 9 runs, CPU time):\n");
        std::printf("  through the engine:                  %8.1f ms (%.3f ms a frame)\n",
                    m.at("Engine"), m.at("Engine") / frames);
        std::printf("  plain Bullet, rounds swept by rays:  %8.1f ms (%.3f ms a frame)\n",
                    m.at("PlainSwept"), m.at("PlainSwept") / frames);
        if (m.count("PlainContinuous")) {
            std::printf("  plain Bullet, continuous collision:  %8.1f ms (%.3f ms a frame)\n",
                        m.at("PlainContinuous"), m.at("PlainContinuous") / frames);
        }
        const double ratio = m.at("Engine") / m.at("PlainSwept");
        std::printf("  engine / plain (same sweeps): %.2f, at most 1.25: %s\n", ratio,
                    ratio <= 1.25 ? "yes" : "NO");
    }
    return 0;
}
