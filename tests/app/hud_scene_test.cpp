// The HUD as the levels set it up: what the radar reaches, and that hits on the ship never
// hide the middle of the view.

#include "support/radar_legend.h"
#include "support/radar_system.h"
#include "support/target_markers.h"

#include "app/game_components.h"

#include "platform/audio/audio_components.h"
#include "platform/audio/sound_effects.h"
#include "platform/core/blueprint.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/flight/flight_components.h"
#include "platform/fps/fps_components.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_components.h"
#include "platform/path/path_components.h"
#include "platform/physics/physics_components.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui_components.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>

using namespace engine;
using namespace game;

namespace {

// Measures the data and pictures the HUD is built from, mostly without running a level. The
// fixture registers the component kinds and points a fresh world at the asset folders, and each
// test then looks up a template or a texture there. Only the radar test builds live objects and
// steps the world, since what it counts is the drawing of a frame.
constexpr float kDt = 1.0f / 60.0f;

class HudSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPhysicsComponents();
        RegisterRenderComponents();
        RegisterGuiComponents();
        RegisterUiComponents();
        RegisterAudioComponents();
        RegisterFpsComponents();
        RegisterFlightComponents();
        RegisterPathComponents();
        RegisterGameComponents();
        world.resources().AddAssetDir(GUNNER_SOURCE_ASSETS);
        world.resources().AddAssetDir(GUNNER_BUILD_ASSETS);
        AddSoundEffects(world.resources());
        world.screen() = {800, 480};
    }

    // Gives the component inside the template itself, not in a copy placed in the world, so
    // callers only read it. A failed lookup reports its reason and yields null; a wrong `path`
    // yields null without a report, so callers assert on the pointer before using it.
    template <class T>
    T* InTemplate(const std::string& name, const std::string& path = "") {
        const Template found = world.resources().Find<Blueprint>(name);
        EXPECT_TRUE(found) << name << ": " << world.resources().lastError();
        if (!found) {
            return nullptr;
        }
        Transform* at =
            path.empty() ? &found->root().transform() : found->root().transform().Find(path);
        return at ? at->object().GetComponentInChildren<T>(true) : nullptr;
    }

    World world;
};

TEST_F(HudSceneTest, TheLevelsRadarShowsAircraftAsFarAsTheyAppear) {
    const RadarSystem* levels = InTemplate<RadarSystem>("level_common");
    ASSERT_NE(levels, nullptr);
    GameObject& ship = world.CreateObject("Ship");
    ship.SetTag("Player");
    // Off while it is put together, so that the radar first goes active with the level's values
    // already in it.
    ship.SetActive(false);
    auto& radar = ship.AddComponent<RadarSystem>();
    CopyFields(const_cast<RadarSystem&>(*levels), radar, nullptr);
    // Only the radar takes the level's fields; the legend keeps those it is built with, and the
    // ring numbers checked below must come out of that.
    ship.AddComponent<RadarLegend>();
    ship.SetActive(true);
    // Aircraft appear up to about 1,100 units out; the spawners sit at 900-1,000.
    constexpr float kReach = 1200;
    constexpr int kDirections = 8;
    for (int i = 0; i < kDirections; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i));
        GameObject& aircraft = world.CreateObject("Aircraft");
        aircraft.SetTag("Enemy");
        // For i = 1 this is about (849, 150, 849): 1,200 units away over the ground, about 1,209
        // with the height counted.
        aircraft.transform().SetPosition({std::sin(a) * kReach, 150, std::cos(a) * kReach});
    }
    world.StepFrame(kDt);
    world.StepFrame(kDt);
    int blips = 0;
    // One command per aircraft is expected although two frames have run, so blips piling up from
    // frame to frame would fail the count too.
    for (const DrawCommand& c : Gui::Of(world).drawList().commands()) {
        blips += c.texture == radar.Navtexture[0].get() ? 1 : 0;
    }
    EXPECT_EQ(blips, kDirections);
    const auto texts = Gui::Of(world).drawList().texts();
    for (const char* ring : {"400", "800", "1200"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), ring), texts.end()) << ring;
    }
}

// The radar's face turns with the map, its compass with the view: only the compass may show a
// direction, the view's wedge pointing up.
TEST_F(HudSceneTest, OnlyTheRadarsCompassShowsTheViewsWedge) {
    // Takes fractions of the width and height, four bytes a pixel with alpha last. Both must stay
    // below 1, or the index runs into the next row or past the end.
    const auto alphaAt = [](const Texture& t, float fx, float fy) {
        const int x = static_cast<int>(fx * static_cast<float>(t.width()));
        const int y = static_cast<int>(fy * static_cast<float>(t.height()));
        return t.rgba()[static_cast<std::size_t>((y * t.width() + x) * 4 + 3)];
    };
    const auto face = world.resources().Find<Texture>("radar_background");
    const auto compass = world.resources().Find<Texture>("radar_compass");
    ASSERT_TRUE(face && compass);
    // Off the cross lines and between the rings, every way round.
    std::vector<int> around;
    // Steps of 45 degrees from -70 keep each sample at least 20 degrees off the level and upright
    // lines through the centre.
    for (const float degrees : {-70.0f, -25.0f, 20.0f, 65.0f, 110.0f, 155.0f, 200.0f, 245.0f}) {
        const float a = glm::radians(degrees);
        around.push_back(alphaAt(*face, 0.5f + 0.2f * std::cos(a), 0.5f + 0.2f * std::sin(a)));
    }
    // Shading on one side would lift some samples above the others; alphas of 40 and 42 still
    // pass, 40 and 43 do not.
    const auto [low, high] = std::minmax_element(around.begin(), around.end());
    EXPECT_LE(*high - *low, 2) << "the face shows a direction of its own";
    EXPECT_GT(alphaAt(*compass, 0.5f, 0.25f), alphaAt(*compass, 0.5f, 0.75f) + 20)
        << "the wedge points up";
    EXPECT_GT(alphaAt(*compass, 0.5f, 0.25f), alphaAt(*compass, 0.25f, 0.5f) + 20);
}

TEST_F(HudSceneTest, TheAimAidsHangUnderTheHudSoTheyHideWithIt) {
    const TargetMarkers* markers = InTemplate<TargetMarkers>("level_common");
    ASSERT_NE(markers, nullptr);
    const Transform* parent = markers->transform().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->object().name(), "HUD");
}

TEST_F(HudSceneTest, TheDamageFlashLeavesTheMiddleOfTheViewClear) {
    const auto flash = world.resources().Find<Texture>("damage_flash");
    ASSERT_TRUE(flash);
    const int w = flash->width(), h = flash->height();
    float inside = 0, rim = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance from the middle, taken at the pixel's centre: in a picture 256 wide, x = 0
            // gives 0.996 and x = 127 gives 0.004.
            const float fx =
                std::abs((static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1);
            const float fy =
                std::abs((static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1);
            const float alpha =
                flash->rgba()[static_cast<std::size_t>((y * w + x) * 4 + 3)] / 255.0f;
            // The larger distance makes rectangular frames. The outer 4% at each edge is left out
            // of `inside` and only the outermost 1% counts as rim, so the colour may fade in
            // between.
            if (std::max(fx, fy) < 0.92f) {
                inside = std::max(inside, alpha);
            } else if (std::max(fx, fy) > 0.98f) {
                rim = std::max(rim, alpha);
            }
        }
    }
    // However deep the flash grows, a clear picture stays clear; only the rim reddens.
    EXPECT_EQ(inside, 0);
    EXPECT_GT(rim, 0.5f);
}

TEST_F(HudSceneTest, TheSmokeOfAHitStaysLowInTheViewAndEachPuffIsGoneWithinASecond) {
    const ParticleEmitter* smoke = InTemplate<ParticleEmitter>("ship", "PlayerRig/View/HitSmoke");
    ASSERT_NE(smoke, nullptr);
    // The HUD puffs it up to particles of 3 units at each hit.
    constexpr float kPuff = 3;
    const Vec3 at = smoke->transform().localPosition();
    // The worst case: a particle born at the top of the ellipsoid, with the whole random speed
    // upwards, at the end of the longest life.
    const float rise = (smoke->worldVelocity.y + smoke->rndVelocity.y) * smoke->maxEnergy;
    const float top = at.y + smoke->ellipsoid.y * 0.5f + rise + kPuff * 0.5f;
    // Half the height seen at the smoke's distance in a view 60 degrees high. At 10 units that is
    // 5.77, so the top has to stay under -1.73.
    const float halfView = at.z * std::tan(glm::radians(30.0f));
    EXPECT_LT(top / halfView, -0.3f) << "the highest smoke stays well below the crosshair";
    EXPECT_LE(smoke->maxEnergy, 1.0f);
}

}  // namespace
