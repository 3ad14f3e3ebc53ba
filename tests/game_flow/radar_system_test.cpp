/*
 * Runs a RadarSystem in a small world of its own and checks what it draws by reading the GUI's
 * draw list after a frame. The Radar helper puts the radar on a ship at the origin, facing north,
 * and gives it pictures that tell its draw commands apart. Each case sets the radar's fields, the
 * screen and the tagged objects first and then steps a frame, because sizes, corner and draw
 * commands are worked out in that step. The checks cover size, range, tint, placement, rotation
 * and the times when nothing may be drawn.
 */
#include "support/radar_system.h"

#include "game_flow/on_game_manager.h"

#include "platform/core/world.h"
#include "platform/gui/gui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A blank picture with four bytes to a pixel. The tests use only its size and its address, never
// its content.
std::shared_ptr<Texture> Picture(const std::string& name, int width, int height) {
    return std::make_shared<Texture>(
        name, width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4));
}

// A radar on the player's ship at the origin, showing "Enemy" objects, with the default sizes.
struct Radar {
    // The order of these members matters: the ship is made from the world and the radar from the
    // ship, and the world, which holds both, is destroyed after the references to it.
    World world;
    GameObject& ship = world.CreateObject("Ship");
    RadarSystem& radar = ship.AddComponent<RadarSystem>();
    std::shared_ptr<Texture> blip = Picture("radar_blip", 16, 16);
    std::shared_ptr<Texture> background = Picture("radar_background", 200, 200);
    std::shared_ptr<Texture> compass = Picture("radar_compass", 32, 64);

    Radar() {
        // Tags and pictures are matched by index, so the two lists must be changed together.
        radar.EnemyTag = {"Enemy"};
        radar.Navtexture = {blip};
        radar.NavBG = background;
        radar.NavCompass = compass;
    }

    GameObject& AddEnemy(Vec3 position) {
        GameObject& enemy = world.CreateObject("Enemy");
        enemy.SetTag("Enemy");
        enemy.transform().SetPosition(position);
        return enemy;
    }

    std::vector<DrawCommand> Drawn() { return Gui::Of(world).drawList().commands(); }
    // Finds commands by the address of the picture, not by its name, and keeps them in drawing
    // order.
    std::vector<DrawCommand> DrawnOf(const std::shared_ptr<Texture>& picture) {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : Drawn()) {
            if (c.texture == picture.get()) {
                found.push_back(c);
            }
        }
        return found;
    }
};

TEST(RadarSystem, GrowsWithScreensLargerThanTheReferenceOnly) {
    struct Case {
        int width, height;
        float size, scale, indicator;
    };
    // 800 by 480 is the reference, where the defaults stand. A screen twice as large doubles the
    // size from 200 to 400 and the indicator from 0.5 to 1, and halves the units per pixel from 4
    // to 2.
    for (const Case c : {Case{800, 480, 200, 4, 0.5f}, Case{1600, 960, 400, 2, 1}}) {
        SCOPED_TRACE(c.width);
        Radar r;
        r.world.screen() = {c.width, c.height};
        r.world.StepFrame(kDt);
        EXPECT_FLOAT_EQ(r.radar.Size, c.size);
        EXPECT_FLOAT_EQ(r.radar.Scale, c.scale);
        EXPECT_FLOAT_EQ(r.radar.ScaleIndicator, c.indicator);
    }
}

TEST(RadarSystem, ShowsOnlyBlipsInsideTheInscribedCircleUnderTheBackground) {
    Radar r;
    r.radar.ColorMult = {0.5f, 1, 0.5f, 0.8f};
    // At 4 units to a pixel this lies 799 / 4 = 199.75 pixels from the centre, outside the circle
    // of radius 100. The next one lies 200 / 4 = 50 pixels out and is shown.
    r.AddEnemy({799, 0, 0});
    r.AddEnemy({0, 0, 200});
    r.world.StepFrame(kDt);

    const std::vector<DrawCommand> blips = r.DrawnOf(r.blip);
    ASSERT_EQ(blips.size(), 1u) << "799 units east maps outside the circle, within range";
    const Vec2 centre{100, 100};
    EXPECT_FLOAT_EQ(blips[0].rect.center().x, centre.x);
    // North is up and screen y grows downwards, so the blip has the smaller y.
    EXPECT_FLOAT_EQ(blips[0].rect.center().y, centre.y - 50);
    EXPECT_FLOAT_EQ(blips[0].rect.width, 0.5f * 16 / 4);
    EXPECT_EQ(blips[0].color, r.radar.ColorMult);

    const std::vector<DrawCommand> drawn = r.Drawn();
    // The list is in drawing order: the blip first, then the background over it, then the compass
    // on top.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].texture, r.background.get());
    EXPECT_EQ(drawn[1].rect, (Rect{0, 0, 200, 200}));
    EXPECT_EQ(drawn[2].texture, r.compass.get());
    // The compass keeps its own 32 by 64 size about the centre: 100 - 16 = 84 and 100 - 32 = 68.
    EXPECT_EQ(drawn[2].rect, (Rect{84, 68, 32, 64}));
}

TEST(RadarSystem, TintsEachTagsBlipsAndTheCompassOverColorMult) {
    Radar r;
    std::shared_ptr<Texture> friendPicture = Picture("radar_blip_friend", 16, 16);
    std::shared_ptr<Texture> shipPicture = Picture("radar_blip_ship", 16, 16);
    r.radar.EnemyTag = {"Enemy", "Friendly", "Ship"};
    r.radar.Navtexture = {r.blip, friendPicture, shipPicture};
    // The third tag has no tint of its own.
    r.radar.NavTint = {{1, 0.5f, 0, 1}, {0, 0.5f, 1, 0.5f}};
    r.radar.CompassTint = {0.5f, 0.5f, 0.5f, 1};
    r.radar.ColorMult = {0.5f, 1, 1, 0.8f};
    r.AddEnemy({0, 0, 200});
    for (const auto& [name, tag] : {std::pair{"Friend", "Friendly"}, std::pair{"Other", "Ship"}}) {
        GameObject& o = r.world.CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition({200, 0, 0});
    }
    r.world.StepFrame(kDt);

    const struct {
        std::shared_ptr<Texture> picture;
        Color color;
    } cases[] = {
        {r.blip, {0.5f, 0.5f, 0, 0.8f}},        {friendPicture, {0, 0.5f, 1, 0.4f}},
        {shipPicture, r.radar.ColorMult},       {r.background, r.radar.ColorMult},
        {r.compass, {0.25f, 0.5f, 0.5f, 0.8f}},
    };
    // Tint and ColorMult are multiplied channel by channel, alpha included: the friendly blip gets
    // 0.5 * 0.8 = 0.4. A tag without a tint, and the background, take ColorMult as it is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture->name());
        const std::vector<DrawCommand> drawn = r.DrawnOf(c.picture);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].color, c.color);
    }
}

TEST(RadarSystem, PlacesItsSquareByItsAlignment) {
    struct Case {
        ScreenAlignment alignment;
        Vec2 corner;
    };
    // An odd screen width: its half is an integer division.
    const Case cases[] = {
        {ScreenAlignment::None, {5, 7}},          {ScreenAlignment::LeftTop, {5, 7}},
        {ScreenAlignment::RightTop, {606, 7}},    {ScreenAlignment::LeftBot, {5, 287}},
        {ScreenAlignment::RightBot, {606, 287}},  {ScreenAlignment::MiddleTop, {305, 207}},
        {ScreenAlignment::MiddleBot, {305, 287}},
    };
    // On the right x is 801 - 200 + 5 = 606, and at the bottom y is 480 - 200 + 7 = 287. In the
    // middle x is 400 - 100 + 5 = 305, where an exact half of 801 would give 305.5. MiddleTop sits
    // one radar height down, at 200 + 7 = 207.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        Radar r;
        r.world.screen() = {801, 480};
        r.radar.PositionAlignment = c.alignment;
        r.radar.PositionOffset = {5, 7};
        r.world.StepFrame(kDt);
        EXPECT_EQ(r.radar.corner(), c.corner);
    }
}

TEST(RadarSystem, TurnsTheCompassWithTheHeadingOrTheBlipsWithMapRotation) {
    for (bool mapRotation : {false, true}) {
        SCOPED_TRACE(mapRotation);
        Radar r;
        r.radar.MapRotation = mapRotation;
        r.ship.transform().SetRotation(Euler(0, 90, 0));
        r.AddEnemy({0, 0, 200});
        r.world.StepFrame(kDt);
        const Vec2 centre{100, 100};
        const Vec2 north = centre + Vec2(0, -50);
        // The turn is in the command's matrix and not in its rectangle, so a point 50 pixels north
        // of the centre is put through the matrix to see where it lands.
        const Vec2 blipAt = Transform2D(r.DrawnOf(r.blip).at(0).matrix, north);
        const Vec2 needleAt = Transform2D(r.DrawnOf(r.compass).at(0).matrix, north);
        // Heading east: a turn of 90 degrees clockwise brings north to the right.
        const Vec2 blipExpected = mapRotation ? centre + Vec2(-50, 0) : north;
        // Just one of the two turns. With a fixed map the needle swings right to show the heading.
        // With a turning map the enemy to the north moves to the left of a ship facing east, and
        // the needle stays.
        const Vec2 needleExpected = mapRotation ? north : centre + Vec2(50, 0);
        EXPECT_NEAR(blipAt.x, blipExpected.x, 1e-3f);
        EXPECT_NEAR(blipAt.y, blipExpected.y, 1e-3f);
        EXPECT_NEAR(needleAt.x, needleExpected.x, 1e-3f);
        EXPECT_NEAR(needleAt.y, needleExpected.y, 1e-3f);
    }
}

TEST(RadarSystem, DrawsNothingWhileTheMissionIsPausedOrItIsHidden) {
    Radar r;
    r.AddEnemy({0, 0, 200});
    auto& mission = r.world.CreateObject("Mission").AddComponent<OnGameManager>();
    // The mission is switched off so that its own frame step does not run. The radar must still
    // heed its pause flag.
    mission.SetEnabled(false);
    mission.pause = true;
    r.world.StepFrame(kDt);
    EXPECT_TRUE(r.Drawn().empty());

    mission.pause = false;
    r.world.StepFrame(kDt);
    // The blip, the background and the compass are back, so the empty list before came from the
    // pause alone.
    EXPECT_EQ(r.Drawn().size(), 3u);
    r.radar.Show = false;
    r.world.StepFrame(kDt);
    EXPECT_TRUE(r.Drawn().empty());
}

}  // namespace
