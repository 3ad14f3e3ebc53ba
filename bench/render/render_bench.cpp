// Frames per second of the whole presentation at 800 x 480: the ship, 20 aircraft flying and
// spinning their propellers and rotors, about 300 live particles, the sea, the sky, the HUD
// widgets and an immediate-mode HUD with a health bar per aircraft and radar blips. Needs a
// display; under a virtual one it measures Mesa's software renderer:
//   xvfb-run -a -s "-screen 0 1024x768x24" bench_render
// Each run is at full resolution and with the 3D view at 75 % (the HUD stays sharp).

#include "platform/base/log.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_components.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/presentation.h"
#include "platform/render/render_components.h"
#include "platform/render/window_presentation.h"
#include "platform/ui/ui_components.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace engine;

namespace {

constexpr int kAircraft = 20;

// Circles the battle at its own height and pace, spinning its propellers and rotors.
class Circling : public Behaviour {
public:
    Vec3 centre{0};
    float radius = 150;
    float height = 40;
    float pace = 0.1f;
    float phase = 0;

protected:
    void OnFrame() override {
        phase += pace * deltaTime();
        const Vec3 at = centre + Vec3(std::cos(phase) * radius, height, std::sin(phase) * radius);
        const Vec3 heading = Vec3(-std::sin(phase), 0, std::cos(phase)) * (pace > 0 ? 1.0f : -1.0f);
        transform().SetPositionAndRotation(at, LookRotation(heading) * Euler(0, 0, -25));
        for (const char* spinner : {"Propeller", "Engine/Propeller", "Rotor", "TailRotor"}) {
            if (Transform* part = transform().Find(spinner)) {
                part->Rotate(spinner[0] == 'R' ? Vec3(0, 900 * deltaTime(), 0)
                                               : Vec3(0, 0, 1800 * deltaTime()));
            }
        }
    }
};

// What the game's HUD steps draw: a health bar over each aircraft and the radar's blips.
class BattleHud : public Behaviour {
public:
    AssetRef<Texture> bar;
    AssetRef<Texture> fill;
    AssetRef<Texture> blip;
    AssetRef<Texture> compass;

protected:
    void OnGui() override {
        Gui& gui = Gui::Of(world());
        Camera* camera = Camera::Main(world());
        const Vec3 player = world().Find("Ship")->transform().position();
        for (GameObject* enemy : world().FindAllWithTag("Enemy")) {
            const Vec3 p = enemy->transform().position();
            if (camera) {
                const Vec3 s = camera->WorldToScreenPoint(p);
                if (s.z > 0.8f) {
                    const float y = static_cast<float>(world().screen().height) - s.y - 16;
                    gui.DrawTexture({s.x - 15, y, 30, 3}, bar);
                    gui.DrawTexture({s.x - 15, y, 22, 3}, fill);
                }
            }
            const Vec2 radar{800 - 12 - 65 + (p.x - player.x) / 4,
                             480 - 12 - 65 - (p.z - player.z) / 4};
            gui.DrawTexture({radar.x - 4, radar.y - 4, 8, 8}, blip);
        }
        gui.RotateAroundPivot(35, {800 - 77, 480 - 77});
        gui.DrawTexture({800 - 77 - 16, 480 - 77 - 16, 32, 32}, compass);
    }
};

struct Battle {
    World world;
    WindowPresentation* presentation = nullptr;
    int liveParticles = 0;

    bool SetUp(float sceneScale) {
        RegisterRenderComponents();
        RegisterGuiComponents();
        RegisterUiComponents();
        world.resources().AddAssetDir(GUNNER_SOURCE_ASSETS);
        world.resources().AddAssetDir(GUNNER_BUILD_ASSETS);
        PresentationOptions options;
        options.headless = false;
        options.vsync = false;
        options.sceneScale = sceneScale;
        if (!InstallPresentation(world, options)) {
            return false;
        }
        presentation = world.FindSystem<WindowPresentation>();
        if (!world.scenes().LoadFile(GUNNER_SHOWCASE_SCENE).ok) {
            return false;
        }
        const char* models[] = {"Fighter", "Wingman", "Helicopter", "Bomber"};
        for (int i = 0; i < kAircraft; ++i) {
            GameObject* model = world.Find(models[i % 4]);
            GameObject* plane = i < 4 ? model : world.Clone(*model, Vec3(0), Identity());
            auto& flight = plane->AddComponent<Circling>();
            flight.centre = {0, 0, 180};
            flight.radius = 60.0f + 14.0f * i;
            flight.height = 20.0f + 4.0f * (i % 7);
            flight.pace = (i % 2 ? 1 : -1) * (0.25f + 0.02f * i);
            flight.phase = static_cast<float>(i);
            // Every third trails smoke.
            if (i % 3 == 1) {
                GameObject& trail = world.CreateObject("Trail");
                trail.transform().SetParent(&plane->transform(), false);
                auto& smoke = trail.AddComponent<ParticleSystem>();
                smoke.texture = world.resources().Find<Texture>("particle_smoke");
                smoke.emissionRate = 12;
                smoke.startLifetime = 2;
                smoke.startSpeed = 1;
                smoke.startSize = 2;
                smoke.endSizeScale = 3;
                smoke.startColor = {0.15f, 0.14f, 0.14f, 0.8f};
            }
        }
        auto& hud = world.CreateObject("BattleHud").AddComponent<BattleHud>();
        hud.bar = world.resources().Find<Texture>("healthbar_back");
        hud.fill = world.resources().Find<Texture>("healthbar_fill");
        hud.blip = world.resources().Find<Texture>("radar_blip");
        hud.compass = world.resources().Find<Texture>("radar_compass");
        // Let the effects fill up.
        for (int i = 0; i < 240; ++i) {
            world.StepFrame(1.0f / 60.0f);
        }
        return true;
    }
};

void BM_BattleFrame(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    auto battle = std::make_unique<Battle>();
    // The argument is the 3D view's resolution in percent of the screen's.
    if (!battle->SetUp(static_cast<float>(state.range(0)) / 100.0f)) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        battle->world.StepFrame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
    const gl::FrameStats& stats = battle->presentation->stats();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["aircraft"] = static_cast<double>(battle->world.CountWithTag("Enemy"));
    state.counters["shapes"] = stats.shapes;
    state.counters["draw_calls"] = stats.meshDrawCalls;
    state.counters["particles"] = stats.particles;
    state.counters["overlay_quads"] = stats.overlayQuads;
}
BENCHMARK(BM_BattleFrame)
    ->Arg(100)
    ->Arg(75)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
