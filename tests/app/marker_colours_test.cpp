// The marker colours: DISTINCT keeps enemy, friend, lead and warning apart for normal colour
// vision and under simulated protanopia and deuteranopia (the colours a vision without red or
// without green cones sees, Machado et al. 2009, full severity), where the standard colours
// let the nearest enemy's amber and the warning's red run together; the setting, and the
// larger text, reach the level's aids and STANDARD brings the scene's own colours back.

#include "app/game_runner.h"
#include "game_flow/aids_look.h"
#include "game_flow/marker_palette.h"
#include "game_flow/settings.h"
#include "mission/global_setting_info.h"
#include "support/hull_gauge.h"
#include "support/radar_system.h"
#include "support/target_markers.h"

#include "../platform/core/temp_dir.h"
#include "in_process_run.h"

#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/gui/gui.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

using namespace engine;
using testing_core::TempDir;

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Each row gives one output channel as weights of the linear red, green and blue that come in. The
// identity lets normal vision take the same path through Seen as the two simulated ones.
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row sums to 1, up to rounding, so greys and white come out unchanged and only hues shift.
// Pure red becomes about (0.152, 0.115, -0.004) in linear light: dark, and slightly below zero in
// blue.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};

// Decodes a screen value to linear light, because the vision matrices mix light and not screen
// values. A channel of 0.5 becomes about 0.214; the straight piece near black is the standard sRGB
// curve's.
float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The inverse of ToLinear. The clamp comes first because a matrix with negative weights can push a
// channel below 0 or above 1, which no screen can show.
float ToScreen(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// Decodes, mixes and encodes again, in that order; alpha plays no part. Pure red under protanopia
// goes from linear (0.152, 0.115, -0.004) to about (0.43, 0.37, 0) on the screen, a dark olive.
std::array<float, 3> Seen(const Matrix& vision, const Color& c) {
    const std::array<float, 3> lin{ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
    std::array<float, 3> seen{};
    for (int i = 0; i < 3; ++i) {
        seen[i] = ToScreen(vision[i][0] * lin[0] + vision[i][1] * lin[1] + vision[i][2] * lin[2]);
    }
    return seen;
}

float Apart(const Matrix& vision, const Color& a, const Color& b) {
    const auto x = Seen(vision, a);
    const auto y = Seen(vision, b);
    return std::sqrt((x[0] - y[0]) * (x[0] - y[0]) + (x[1] - y[1]) * (x[1] - y[1]) +
                     (x[2] - y[2]) * (x[2] - y[2]));
}

// The least distance between two of the meanings, for one vision.
float Closest(const Matrix& vision, const game::MarkerPalette& p) {
    const std::array<Color, 4> meanings{p.enemy, p.friendly, p.lead, p.warning};
    // Starts above the largest possible distance of about 1.73, so the first pair always replaces
    // it. With j beginning at i + 1, the four meanings give six pairs and no colour is measured
    // against itself, which would yield 0.
    float least = 10;
    for (std::size_t i = 0; i < meanings.size(); ++i) {
        for (std::size_t j = i + 1; j < meanings.size(); ++j) {
            least = std::min(least, Apart(vision, meanings[i], meanings[j]));
        }
    }
    return least;
}

// Sets a floor for the distinct palette under each vision and a ceiling for one pair of standard
// colours under deuteranopia. A change to any of these colours has to keep both limits.
TEST(MarkerPalette, DistinctStaysApartForEveryVisionWhereTheStandardRunsTogether) {
    const game::MarkerPalette distinct = game::MarkerPalette::Distinct();
    for (const auto& [name, vision] :
         {std::pair{"normal", kNormal}, std::pair{"protanopia", kProtanopia},
          std::pair{"deuteranopia", kDeuteranopia}}) {
        EXPECT_GE(Closest(vision, distinct), 0.45f) << name;
        // The hull's states too: sound, worn, near sinking.
        EXPECT_GE(Apart(vision, distinct.hullSound, distinct.hullWorn), 0.45f) << name;
        // The last hull state has no colour of its own here: the gauge's critical colour is the
        // palette's warning, as the level test below checks.
        EXPECT_GE(Apart(vision, distinct.hullWorn, distinct.warning), 0.45f) << name;
    }
    // A default-made component is enough, since only the initial values of its colours are read.
    // This check holds the reason for a second palette: it fails if the standard pair ever moves
    // 0.25 or more apart.
    const game::TargetMarkers standard;
    EXPECT_LT(Apart(kDeuteranopia, standard.nearestColor, standard.onTargetColor), 0.25f);
}

// Level 1 a couple of frames in; Choose changes the settings and waits out the aids' next look.
class AidsLookInLevel : public ::testing::Test {
protected:
    void SetUp() override {
        game::GlobalSettingInfo::ResetForNewRun();
        level = std::make_unique<app::GameRunner>(testing_app::HeadlessRun(dir.path(), 1));
        ASSERT_TRUE(level->Start());
        testing_app::StepFrames(*level, 2);
    }
    void TearDown() override {
        // The level ends before the preferences leave its folder. A test may have reset the level
        // already; a second reset does nothing.
        level.reset();
        Prefs::Instance().OpenInMemory();
    }

    World& world() { return level->world(); }
    // Starts from the options now in force, so a call alters only what its change touches and
    // earlier choices stay. The 31 frames are just over half a second at 60 a second; a check made
    // sooner could still see the old look.
    void Choose(const std::function<void(game::GameOptions&)>& change) {
        game::GameOptions o = game::Settings::Of(world()).options();
        change(o);
        game::Settings::Of(world()).Change(o);
        testing_app::StepFrames(*level, 31);
    }
    void Choose(game::MarkerColours colours) {
        Choose([colours](game::GameOptions& o) { o.markerColours = colours; });
    }

    TempDir dir;
    std::unique_ptr<app::GameRunner> level;
};

// Each setting is switched on and then off again, and the values are compared with those read
// before the first switch. That catches an aid that takes the new look but cannot find its way
// back.
TEST_F(AidsLookInLevel, TheColoursAndTheLargerTextReachTheLevelsAidsAndGoBackToTheirOwn) {
    auto* markers = world().FindObjectOfType<game::TargetMarkers>();
    auto* gauge = world().FindObjectOfType<game::HullGauge>();
    ASSERT_TRUE(markers && gauge);
    // A copy, not a reference: the field itself is overwritten by the next choice.
    const Color own = markers->onTargetColor;
    Choose(game::MarkerColours::Distinct);
    const game::MarkerPalette distinct = game::MarkerPalette::Distinct();
    EXPECT_EQ(markers->onTargetColor, distinct.warning);
    EXPECT_EQ(markers->friendlyColor, distinct.friendly);
    EXPECT_EQ(gauge->criticalColor, distinct.warning);
    Choose(game::MarkerColours::Standard);
    EXPECT_EQ(markers->onTargetColor, own);

    const float ownFont = markers->fontSize;
    Choose([](game::GameOptions& o) { o.largerText = true; });
    EXPECT_FLOAT_EQ(markers->fontSize, ownFont * game::AidsLook::kLargerText);
    Choose([](game::GameOptions& o) { o.largerText = false; });
    // Going back must give the scene's own size, so a scale left in place or applied twice would
    // show here.
    EXPECT_FLOAT_EQ(markers->fontSize, ownFont);
    // Ends the level before looking at what was stored; the markers and gauge pointers must not be
    // used after this. TearDown has not yet switched the preferences, so the run's own are still
    // read.
    level.reset();
    EXPECT_EQ(Prefs::Instance().GetString(game::GameOptions::kMarkerColoursKey), "standard");
}

// Multiplies channel by channel, alpha included, as drawing a tinted picture does. A white tint
// returns the colour unchanged.
Color Tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// The last picture drawn centred on `at`: the compass comes after the scope's face.
const DrawCommand* DrawnAt(World& world, Vec2 at) {
    const DrawCommand* last = nullptr;
    // Goes through the whole list without stopping at a match, since later commands are painted
    // over earlier ones. Commands without a texture are passed over, and the centre goes through
    // the command's matrix so that turned or moved pictures are found where they appear.
    for (const DrawCommand& c : Gui::Of(world).drawList().commands()) {
        if (c.texture && glm::distance(Transform2D(c.matrix, c.rect.center()), at) < 0.5f) {
            last = &c;
        }
    }
    return last;
}

// The blips were painted in their colours, so DISTINCT draws white pictures in the palette's.
TEST_F(AidsLookInLevel, TheRadarDrawsEachKindInThePalettesColourUnderEachSetting) {
    auto* radar = world().FindObjectOfType<game::RadarSystem>();
    ASSERT_TRUE(radar && radar->Player);
    const Vec3 ship = radar->Player->transform().position();
    GameObject& enemy = world().CreateObject("NearEnemy");
    enemy.SetTag("Enemy");
    // The two aircraft stand on different axes, 300 to the side and 300 along z, so their blips
    // fall apart from each other and from the compass in the middle.
    enemy.transform().SetPosition(ship + Vec3(300, 80, 0));
    GameObject& friendly = world().CreateObject("NearFriend");
    friendly.SetTag("Friendly");
    friendly.transform().SetPosition(ship + Vec3(0, 80, -300));
    const Color mult = radar->ColorMult;
    const game::MarkerPalette distinct = game::MarkerPalette::Distinct();

    struct Expected {
        std::string enemy, friendly, compass;
        Color enemyColor, friendlyColor, compassColor;
    };
    const Expected standard{"radar_blip", "radar_blip_friend", "radar_compass", mult, mult, mult};
    // Standard comes round a second time to show that the radar returns to its painted pictures
    // and plain multiplier after the white ones.
    for (const auto& [setting, expected] :
         {std::pair{game::MarkerColours::Standard, standard},
          std::pair{game::MarkerColours::Distinct,
                    Expected{"radar_blip_white", "radar_blip_white", "radar_compass_white",
                             Tinted(mult, distinct.enemy), Tinted(mult, distinct.friendly),
                             Tinted(mult, distinct.plain)}},
          std::pair{game::MarkerColours::Standard, standard}}) {
        SCOPED_TRACE(game::MarkerColoursName(setting));
        // Must come before the positions are worked out: it steps the level, which redraws the
        // list and may move the ship the blips are placed around.
        Choose(setting);
        const struct {
            Vec2 at;
            const std::string& picture;
            Color color;
        } kinds[] = {
            {radar->BlipOnScreen(enemy.transform().position()), expected.enemy,
             expected.enemyColor},
            {radar->BlipOnScreen(friendly.transform().position()), expected.friendly,
             expected.friendlyColor},
            {radar->corner() + Vec2(radar->Size * 0.5f), expected.compass, expected.compassColor},
        };
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.picture);
            const DrawCommand* drawn = DrawnAt(world(), kind.at);
            ASSERT_TRUE(drawn);
            EXPECT_EQ(drawn->texture->name(), kind.picture);
            EXPECT_EQ(drawn->color, kind.color);
        }
    }
}

}  // namespace
