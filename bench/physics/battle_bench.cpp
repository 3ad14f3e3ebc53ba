// Battle-sized physics worlds (aircraft-sized bodies moved by code, rounds of radius 0.05 at
// 1,000-1,500 units per second, a sea plane) stepped for 600 frames, timed through the engine,
// as a plain Bullet program with every round a continuous-collision body, and with rounds as
// plain records each swept by one ray per step, the least a round can cost on Bullet.

#include "battle_plan.h"
#include "engine_battle.h"
#include "plain_battle.h"
#include "record_battle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace bench_physics;

namespace {

struct Workload {
    int rounds;
    int aircraft;
};
const Workload kWorkloads[] = {{300, 30},  {1000, 30},  {3000, 30},
                               {300, 100}, {1000, 100}, {3000, 100}};

const char* const kEngine = "engine";
const char* const kContinuous = "Bullet CCD";
const char* const kRecords = "ray records";

template <class Battle>
void Play(benchmark::State& state, BattlePlan plan) {
    int hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<Battle>(plan);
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

std::string Name(const char* world, const Workload& w) {
    return std::string(world) + "/" + std::to_string(w.rounds) + " rounds/" +
           std::to_string(w.aircraft) + " aircraft";
}

// Keeps the fastest run of each benchmark: on a shared machine it is the one least slowed by
// other work.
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

void Register(const char* world, const Workload& w, void (*play)(benchmark::State&, BattlePlan)) {
    BattlePlan plan;
    plan.rounds = w.rounds;
    plan.aircraft = w.aircraft;
    benchmark::RegisterBenchmark(Name(world, w).c_str(), play, plan)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Fastest);
}

}  // namespace

int main(int argc, char** argv) {
    for (const Workload& w : kWorkloads) {
        Register(kEngine, w, &Play<EngineBattle>);
        Register(kContinuous, w, &Play<PlainBattle>);
        Register(kRecords, w, &Play<RecordBattle>);
    }
    // The battles take turns, so a machine that gets busier meanwhile slows all alike.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    NoteTaker notes;
    benchmark::RunSpecifiedBenchmarks(&notes);
    benchmark::Shutdown();

    const auto& m = notes.fastest;
    auto time = [&](const char* world, const Workload& w) {
        const auto at = m.find(Name(world, w));
        return at == m.end() ? 0.0 : at->second / BattlePlan::kFrames;
    };
    std::printf("\n%d frames of battle, ms a frame (fastest of 5 runs, CPU time):\n",
                BattlePlan::kFrames);
    std::printf("  %6s %8s  %8s %10s %11s  %11s %11s\n", "rounds", "aircraft", kEngine, kContinuous,
                kRecords, "engine/CCD", "engine/rays");
    for (const Workload& w : kWorkloads) {
        const double engine = time(kEngine, w);
        const double continuous = time(kContinuous, w);
        const double records = time(kRecords, w);
        if (engine + continuous + records == 0) {
            continue;  // not run
        }
        std::printf("  %6d %8d  %8.3f %10.3f %11.3f  %11.2f %11.2f\n", w.rounds, w.aircraft, engine,
                    continuous, records, continuous > 0 ? engine / continuous : 0.0,
                    records > 0 ? engine / records : 0.0);
    }
    for (int aircraft : {30, 100}) {
        const double few = time(kEngine, {300, aircraft});
        const double many = time(kEngine, {3000, aircraft});
        if (few > 0 && many > 0) {
            std::printf("engine, 3000 rounds / 300 rounds at %d aircraft: %.2f\n", aircraft,
                        many / few);
        }
    }
    const double engine = time(kEngine, {300, 30});
    const double records = time(kRecords, {300, 30});
    if (engine > 0 && records > 0) {
        std::printf("engine / ray records at 300 rounds: %.2f\n", engine / records);
    }
    return 0;
}
