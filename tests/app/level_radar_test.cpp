// A level's radar as the player reads it: it turns with the view, so an aircraft straight
// ahead of the gun shows above the centre whatever way the gun looks, the view's wedge stays
// pointing up, and the legend brackets the nearest blip wherever the turn has taken it.

#include "app/game_runner.h"
#include "mission/global_setting_info.h"
#include "support/radar_legend.h"
#include "support/radar_system.h"

#include "../platform/core/temp_dir.h"
#include "in_process_run.h"

#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/fps/rig_camera.h"
#include "platform/gui/gui.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using testing_app::StepFrames;
using testing_core::TempDir;

namespace {

struct Drawn {
    std::vector<Vec2> blips;
    std::vector<Mat3> compass;
    // The bounds of what the legend drew in its nearest colour on the radar.
    Rect bracket{0, 0, 0, 0};
    bool bracketed = false;
};

Drawn Read(World& world, const game::RadarSystem& radar, const game::RadarLegend& legend) {
    Drawn d;
    const Rect dish{radar.corner().x, radar.corner().y, radar.Size, radar.Size};
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const DrawCommand& c : Gui::Of(world).drawList().commands()) {
        if (c.texture && c.texture == radar.Navtexture[0].get()) {
            d.blips.push_back(Transform2D(c.matrix, c.rect.center()));
        } else if (c.texture && c.texture == radar.NavCompass.get()) {
            d.compass.push_back(c.matrix);
        } else if (!c.texture && c.color == legend.nearestColor &&
                   dish.Contains(Transform2D(c.matrix, c.rect.center()))) {
            low = glm::min(low, Vec2(c.rect.x, c.rect.y));
            high = glm::max(high, Vec2(c.rect.xMax(), c.rect.yMax()));
            d.bracketed = true;
        }
    }
    d.bracket = {low.x, low.y, high.x - low.x, high.y - low.y};
    return d;
}

// Level 1 a few frames in, with its radar, the radar's legend and the gun's view.
class LevelRadar : public ::testing::Test {
protected:
    void SetUp() override {
        game::GlobalSettingInfo::ResetForNewRun();
        runner = std::make_unique<app::GameRunner>(testing_app::HeadlessRun(dir.path(), 1));
        ASSERT_TRUE(runner->Start());
        StepFrames(*runner, 3);
        World& world = runner->world();
        radar = world.FindObjectOfType<game::RadarSystem>();
        legend = world.FindObjectOfType<game::RadarLegend>();
        view = world.FindObjectOfType<RigCamera>();
        ASSERT_TRUE(radar && legend && view);
        ASSERT_TRUE(radar->Player);
    }
    void TearDown() override {
        runner.reset();
        Prefs::Instance().OpenInMemory();
    }

    TempDir dir;
    std::unique_ptr<app::GameRunner> runner;
    game::RadarSystem* radar = nullptr;
    game::RadarLegend* legend = nullptr;
    RigCamera* view = nullptr;
};

TEST_F(LevelRadar, AnAircraftAheadShowsAboveTheCentreWhateverWayTheGunLooks) {
    World& world = runner->world();

    // Nearer than anything the level flies at the start, so its blip is the one bracketed.
    constexpr float kAhead = 500;
    GameObject& aircraft = world.CreateObject("Ahead");
    aircraft.SetTag("Enemy");
    for (const float yaw : {0.0f, 60.0f, -60.0f, 135.0f, -170.0f}) {
        SCOPED_TRACE(yaw);
        view->Turn(yaw - view->yaw, 0);
        const Vec3 eye = radar->Player->transform().position();
        Vec3 forward = view->aimDirection();
        forward.y = 0;
        aircraft.transform().SetPosition(eye + glm::normalize(forward) * kAhead + Vec3(0, 80, 0));
        StepFrames(*runner, 1);

        const Drawn d = Read(world, *radar, *legend);
        const Vec2 centre = radar->corner() + Vec2(radar->Size * 0.5f);
        const Vec2 expected = centre - Vec2(0, kAhead / radar->Scale);
        float closest = std::numeric_limits<float>::max();
        for (const Vec2 b : d.blips) {
            closest = std::min(closest, glm::distance(b, expected));
        }
        EXPECT_LT(closest, 0.5f) << "no blip straight above the centre";
        // The compass, with the view's wedge on it, is drawn upright: it points where the view
        // points.
        ASSERT_EQ(d.compass.size(), 1u);
        const Vec2 up = centre - Vec2(0, 30);
        EXPECT_NEAR(glm::distance(Transform2D(d.compass[0], up), up), 0, 1e-3f);
        ASSERT_TRUE(d.bracketed);
        EXPECT_NEAR(d.bracket.center().x, expected.x, 0.5f);
        EXPECT_NEAR(d.bracket.center().y, expected.y, 0.5f);
    }
}

// Where the copies of a text drawn by the HUD's pen (the text over its outline) meet: the
// point its alignment holds it to.
std::optional<Vec2> TextAt(World& world, const std::string& text) {
    Vec2 sum(0);
    int n = 0;
    for (const DrawCommand& c : Gui::Of(world).drawList().commands()) {
        if (c.kind == DrawKind::Text && c.text == text) {
            const float x = c.style.alignment == TextAnchor::MiddleLeft    ? c.rect.x
                            : c.style.alignment == TextAnchor::MiddleRight ? c.rect.xMax()
                                                                           : c.rect.center().x;
            sum += Vec2(x, c.rect.center().y);
            ++n;
        }
    }
    return n ? std::optional<Vec2>(sum / static_cast<float>(n)) : std::nullopt;
}

TEST_F(LevelRadar, NorthIsMarkedWhereAircraftDueNorthShowAndTheRangesGiveWay) {
    World& world = runner->world();
    GameObject& aircraft = world.CreateObject("North");
    aircraft.SetTag("Enemy");
    for (float yaw = -180; yaw < 180; yaw += 15) {
        SCOPED_TRACE(yaw);
        view->Turn(yaw - view->yaw, 0);
        aircraft.transform().SetPosition(radar->Player->transform().position() + Vec3(0, 80, 500));
        StepFrames(*runner, 1);
        const Vec2 centre = radar->corner() + Vec2(radar->Size * 0.5f);
        const Drawn d = Read(world, *radar, *legend);
        const std::optional<Vec2> north = TextAt(world, legend->northLabel);
        ASSERT_TRUE(north && d.bracketed);
        const Vec2 toBlip = glm::normalize(d.bracket.center() - centre);
        EXPECT_GT(glm::dot(glm::normalize(*north - centre), toBlip), std::cos(glm::radians(1.0f)));
        for (const float range : legend->ranges) {
            const std::optional<Vec2> label =
                TextAt(world, std::to_string(static_cast<int>(range)));
            ASSERT_TRUE(label) << range;
            EXPECT_GT(glm::distance(*label, *north), legend->fontSize * 1.5f)
                << range << " crowds north";
        }
    }
}

}  // namespace
