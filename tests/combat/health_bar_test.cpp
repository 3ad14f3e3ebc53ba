/*
 * Checks when the health bar over an aircraft is drawn, where, and how far it is filled. SetUp
 * publishes a mission that supplies the two pictures and the player-dead flag, Scene adds the
 * camera and a plane with health and a bar, and stepping frames makes the GUI issue its draw
 * commands. Drawn picks the bar's pictures out of that list. A bar needs three frames to appear,
 * so a test must run at least that many before an empty list means anything.
 */
#include "combat/damage_handler.h"
#include "combat/enemy_health_bar.h"
#include "combat_fixture.h"
#include "common/fake_mission.h"

#include "platform/files/texture.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"

using namespace engine;
using namespace testing_combat;
using game::DamageHandler;
using testing_common::FakeMission;

namespace {

// One opaque white pixel is enough, because the tests tell textures apart by address and never by
// content.
AssetRef<Texture> Picture(const std::string& name) {
    return std::make_shared<Texture>(name, 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
}

class HealthBarTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        GameObject& missionObject = world.CreateObject("Mission");
        mission = &missionObject.AddComponent<FakeMission>();
        mission->cap = hat;
        mission->background = bg;
        mission->PublishAsLevel();
    }

    // The camera at the origin looking along +z and an aircraft at `at`, on a screen of that size.
    DamageHandler& Scene(Vec3 at, int width = 800, int height = 480) {
        world.screen() = {width, height};
        GameObject& eye = world.CreateObject("Eye");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
        GameObject& plane = world.CreateObject("fighter");
        plane.transform().SetPosition(at);
        // Full health is 10, so a damage of 5 leaves half a bar.
        DamageHandler& health = Health(plane, 10);
        plane.AddComponent<game::enemyHealthBar>();
        return health;
    }

    // The bar's two pictures as this frame's GUI drew them, or none.
    std::vector<const DrawCommand*> Drawn() {
        // The list's order is kept, which lets the tests take index 0 as the background and index
        // 1 as the fill.
        std::vector<const DrawCommand*> found;
        for (const DrawCommand* c : Gui::Of(world).drawList().OfKind(DrawKind::Texture)) {
            if (c->texture == bg.get() || c->texture == hat.get()) {
                found.push_back(c);
            }
        }
        return found;
    }

    FakeMission* mission = nullptr;
    AssetRef<Texture> hat = Picture("hat");
    AssetRef<Texture> bg = Picture("bg");
};

TEST_F(HealthBarTest, AnAircraftInTheAimBoxShowsItsBarFromTheThirdFrameOn) {
    Scene(Vec3(0, 0, 100));
    Run(2);
    EXPECT_TRUE(Drawn().empty());
    Run(1);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->texture, bg.get());
    EXPECT_EQ(drawn[1]->texture, hat.get());
    // 30 x 3 pixels, centred over the aircraft, the top edge 16 pixels above it.
    EXPECT_EQ(drawn[0]->rect, (Rect{385, 224, 30, 3}));
    // The aircraft is at the screen's centre, (400, 240): 400 - 15 = 385 and 240 - 16 = 224. At
    // full health the fill covers the whole background.
    EXPECT_EQ(drawn[1]->rect, (Rect{385, 224, 30, 3}));
}

TEST_F(HealthBarTest, OnA1600By960ScreenTheBarIs60By6AndStarts30PixelsLeftOfTheAircraft) {
    Scene(Vec3(0, 0, 100), 1600, 960);
    Run(3);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    // Size and offsets double with the screen except for one fixed pixel: 240 - 1 - 15 = 224 on
    // the small screen becomes 480 - 1 - 30 = 449 here.
    EXPECT_EQ(drawn[0]->rect, (Rect{770, 480 - 1 - 30, 60, 6}));
}

TEST_F(HealthBarTest, AtHalfHealthTheFillCoversTheLeftHalfOfTheBackground) {
    DamageHandler& health = Scene(Vec3(0, 0, 100));
    health.Damage(5);
    Run(3);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    const Rect back = drawn[0]->rect;
    const Rect fill = drawn[1]->rect;
    EXPECT_EQ(fill.x, back.x);
    EXPECT_EQ(fill.y, back.y);
    EXPECT_EQ(fill.height, back.height);
    // 5 of 10 health gives 15 of the 30 pixels; only the width shrinks, so the left edge stays
    // put.
    EXPECT_FLOAT_EQ(fill.width, back.width / 2);
}

// One reason for hiding the bar. Each row changes a single thing from the scene that does show
// one, an aircraft at (0, 0, 100) with a living player.
struct Hidden {
    const char* name;
    Vec3 aircraft;
    bool paused;
    bool playerDead;
    bool noMission;
};

class HiddenBarTest : public HealthBarTest, public ::testing::WithParamInterface<Hidden> {};

TEST_P(HiddenBarTest, NoBarIsDrawn) {
    const Hidden c = GetParam();
    Scene(c.aircraft);
    mission->playerIsDead = c.playerDead;
    if (c.noMission) {
        world.Destroy(mission->object());
        Run(1);
    }
    // As many frames as a bar needs to appear, so the emptiness is not just the starting delay.
    Run(3);
    // Paused only after the bar has had time to come up; the extra frame then has to draw without
    // it.
    if (c.paused) {
        world.clock().SetTimeScale(0);
        Run(1);
    }
    EXPECT_TRUE(Drawn().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenBarTest,
    ::testing::Values(Hidden{"Paused", Vec3(0, 0, 100), true, false, false},
                      Hidden{"PlayerDead", Vec3(0, 0, 100), false, true, false},
                      Hidden{"NoMission", Vec3(0, 0, 100), false, false, true},
                      Hidden{"Beyond400", Vec3(0, 0, 400.5f), false, false, false},
                      Hidden{"BehindTheCamera", Vec3(0, 0, -100), false, false, false},
                      Hidden{"HalfAUnitAhead", Vec3(0, 0, 0.5f), false, false, false},
                      Hidden{"RightOfTheAimBox", Vec3(8, 0, 100), false, false, false},
                      Hidden{"BelowTheAimBox", Vec3(0, -8, 100), false, false, false}),
    [](const ::testing::TestParamInfo<Hidden>& p) { return std::string(p.param.name); });

TEST_F(HealthBarTest, TheSceneInPlayGivesTheLookAndTheFlag) {
    auto& menu = world.CreateObject("Menu").AddComponent<FakeMission>();
    AssetRef<Texture> menuHat = Picture("menu hat");
    menu.cap = menuHat;
    menu.background = bg;
    // Published after the level, the menu now supplies both the pictures and the flag.
    menu.PublishAsMenu();
    mission->playerIsDead = true;  // the level's flag does not count now

    Scene(Vec3(0, 0, 100));
    Run(3);
    // Reads the whole list because Drawn looks for the level's `hat` and would pass over the
    // menu's picture.
    const auto textures = Gui::Of(world).drawList().OfKind(DrawKind::Texture);
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[1]->texture, menuHat.get());
}

}  // namespace
