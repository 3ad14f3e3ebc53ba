// Costs of the engine core's hot operations: cloning a template (made anew or renewed from its
// pool), copying and reading handles, searching by tag, a named message and a delayed call.

#include "platform/core/behaviour.h"
#include "platform/core/blueprint.h"
#include "platform/core/world.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Describe hands over four fields by name on top of those of Behaviour; pings is not among them.
class Target : public Behaviour {
public:
    float health = 100;
    float speed = 30;
    Ref<Transform> aim;
    Template spawn;
    void Describe(Fields& f) override {
        Behaviour::Describe(f);
        f("health", health);
        f("speed", speed);
        f("aim", aim);
        f("spawn", spawn);
    }
    // The strings registered here are the ones NamedMessage and DelayedCall pass to SendMessage
    // and Invoke, so renaming a method means changing both places.
    static void DescribeMethods(MethodTable& m) {
        m.Add("Damage", &Target::Damage);
        m.Add("Ping", &Target::Ping);
    }
    void Damage(float amount) { health -= amount; }
    void Ping() { ++pings; }
    int pings = 0;
};

// A root with nine parts, each with a behaviour whose handle points inside the tree.
Template TenObjectTemplate() {
    auto blueprint = std::make_shared<Blueprint>("plane");
    GameObject& root = blueprint->AddObject("plane");
    root.SetTag("Enemy");
    auto& hull = root.AddComponent<Target>();
    GameObject* parent = &root;
    // The parent moves on after i = 2, 5 and 8: parts 0 to 2 hang under the root, 3 to 5 under
    // part2, 6 to 8 under part5. The tree is therefore four levels deep, not flat.
    for (int i = 0; i < 9; ++i) {
        GameObject& part = blueprint->AddObject("part" + std::to_string(i), parent);
        part.transform().SetLocalPosition({0, 0, 1});
        part.AddComponent<Target>().aim = Ref<Transform>(root.transform());
        if (i % 3 == 2) {
            parent = &part;
        }
    }
    // Set after the loop because parent has by then reached part8, the deepest level. The root
    // aims down the tree while the parts aim up at the root.
    hull.aim = Ref<Transform>(parent->transform());
    return blueprint;
}

void CloneTenObjectTemplate(benchmark::State& state) {
    World world;
    const Template plane = TenObjectTemplate();
    std::vector<GameObject*> clones;
    for (auto _ : state) {
        clones.push_back(world.Clone(plane, {1, 2, 3}, Identity()));
        // Clones are removed in batches with the timer stopped, so the figure holds cloning alone
        // and the cost of pausing is spread over 256 iterations. The scene never holds more than
        // 256 clones.
        if (clones.size() == 256) {
            state.PauseTiming();
            for (GameObject* c : clones) {
                world.Destroy(*c);
            }
            world.ServeRemovals();
            clones.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(CloneTenObjectTemplate)->Unit(benchmark::kMicrosecond);

// A clone made, removed and swept, over and over, as rounds are: built anew each time (0) or
// taken from the template's pool (1).
void CloneAndRemove(benchmark::State& state) {
    World world;
    const Template plane = TenObjectTemplate();
    const bool pooled = state.range(0) == 1;
    for (auto _ : state) {
        GameObject* clone = pooled ? world.ClonePooled(plane, {1, 2, 3}, Identity())
                                   : world.Clone(plane, {1, 2, 3}, Identity());
        world.Destroy(*clone);
        world.ServeRemovals();
    }
}
BENCHMARK(CloneAndRemove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A thousand handles copied (as a list of targets is handed around), then read once each.
void CopyHandles(benchmark::State& state) {
    World world;
    std::vector<Ref<Transform>> handles;
    for (int i = 0; i < 1000; ++i) {
        handles.emplace_back(world.CreateObject().transform());
    }
    for (auto _ : state) {
        std::vector<Ref<Transform>> copies = handles;
        int live = 0;
        for (const Ref<Transform>& handle : copies) {
            live += handle ? 1 : 0;
        }
        benchmark::DoNotOptimize(live);
    }
}
BENCHMARK(CopyHandles)->Unit(benchmark::kMicrosecond);

// 256 handles taken, as components' fields are set when clones are made: each the first
// handle of a new target (1), or one more to a target that has handles (0).
void TakeHandles(benchmark::State& state) {
    World world;
    const bool first = state.range(0) == 1;
    GameObject& kept = world.CreateObject();
    (void)Ref<GameObject>(kept);
    std::vector<GameObject*> made(256, &kept);
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            for (GameObject*& o : made) {
                o = &world.CreateObject();
            }
            state.ResumeTiming();
        }
        for (GameObject* o : made) {
            benchmark::DoNotOptimize(Ref<GameObject>(*o));
        }
        if (first) {
            state.PauseTiming();
            for (GameObject* o : made) {
                world.Destroy(*o);
            }
            world.ServeRemovals();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(TakeHandles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arguments: objects in the scene, objects carrying the searched tag.
void CountWithTag(benchmark::State& state) {
    World world;
    const int total = static_cast<int>(state.range(0));
    const int tagged = static_cast<int>(state.range(1));
    for (int i = 0; i < total; ++i) {
        // With {200, 10} objects 0 to 9 match the search and the other 190 do not.
        world.CreateObject().SetTag(i < tagged ? "Enemy" : "Scene");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.CountWithTag("Enemy"));
    }
}
// The first two pairs change the scene's size at 10 matches, the last three change the matches at
// 2000 objects, which separates the two influences on the cost.
BENCHMARK(CountWithTag)->Args({200, 10})->Args({2000, 10})->Args({2000, 200})->Args({2000, 2000});

void NamedMessage(benchmark::State& state) {
    World world;
    GameObject& o = world.CreateObject("aircraft");
    o.AddComponent<Target>();
    o.AddComponent<Target>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.SendMessage("Damage", 1.0f));
    }
}
BENCHMARK(NamedMessage);

void DelayedCall(benchmark::State& state) {
    World world;
    auto& target = world.CreateObject("effect").AddComponent<Target>();
    for (auto _ : state) {
        // Each iteration both schedules and services the timers, so the time covers the two
        // together and calls are not merely queued up.
        world.Invoke(target, "Ping", 0.0f);
        world.timers().Service();
    }
}
BENCHMARK(DelayedCall);

}  // namespace

BENCHMARK_MAIN();
