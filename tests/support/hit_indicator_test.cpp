/*
 * Follows hits and kills from the notice to the screen: a test notes one in the world's
 * HitNotices, steps a frame, and looks in the GUI's draw list for the marker, flash or text that
 * HitIndicator drew. Notices carry the world's clock time, so a test then runs that clock on to
 * see the display end. Textures are recognised by address, which is why each test makes its own.
 * Every test builds a fresh Crosshair, so notices do not carry over.
 */
#include "support/hit_indicator.h"

#include "combat/hit_notices.h"

#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The world comes first because the indicator's initialiser creates its object in it; members are
// built in the order they are declared.
struct Crosshair {
    World world;
    HitIndicator& indicator = world.CreateObject("Aids").AddComponent<HitIndicator>();
    // Opaque white, 8 x 8 pixels of four bytes. Its content does not matter, as Marks looks for
    // the pointer.
    std::shared_ptr<Texture> mark =
        std::make_shared<Texture>("hit", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));

    Crosshair() {
        world.screen() = {800, 480};
        indicator.hitTexture = mark;
        world.StepFrame(kDt);
    }
    float Now() const { return world.clock().time(); }
    void RunSeconds(float seconds) {
        // Adding a half rounds to the nearest frame, so 0.5 s is 30 frames. Plain truncation would
        // lose one when the product falls just short of a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            world.StepFrame(kDt);
        }
    }
    // The pointers lead into the GUI's draw list, so use them before the next frame.
    std::vector<const DrawCommand*> Marks() {
        std::vector<const DrawCommand*> found;
        for (const DrawCommand& c : Gui::Of(world).drawList().commands()) {
            if (c.texture == mark.get()) {
                found.push_back(&c);
            }
        }
        return found;
    }
    std::vector<std::string> Texts() { return Gui::Of(world).drawList().texts(); }
    bool Shows(const std::string& text) {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST(HitIndicator, MarksTheCrosshairForAMomentAfterAHit) {
    Crosshair c;
    EXPECT_TRUE(c.Marks().empty());
    HitNotices::Of(c.world).NoteHit(c.Now(), {0, 50, 300});
    c.world.StepFrame(kDt);
    const auto marks = c.Marks();
    ASSERT_EQ(marks.size(), 1u);
    // The marker sits at the middle of the 800 x 480 screen, wherever in the world the hit was.
    EXPECT_EQ(marks[0]->rect.center(), Vec2(400, 240));
    EXPECT_TRUE(c.indicator.showingHit());
    // One frame has already passed since the hit, so running the full time ends just beyond the
    // marker's life.
    c.RunSeconds(c.indicator.hitMarkerTime);
    EXPECT_TRUE(c.Marks().empty());
    EXPECT_FALSE(c.indicator.showingHit());
    EXPECT_TRUE(c.Texts().empty()) << "a hit alone earns no points";
}

TEST(HitIndicator, FlashesWhereTheRoundStruckAndRidesAlongWithTheAircraft) {
    Crosshair c;
    std::shared_ptr<Texture> flash =
        std::make_shared<Texture>("flash", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    c.indicator.impactTexture = flash;
    Camera& camera = c.world.CreateObject("Eye").AddComponent<Camera>();
    camera.object().SetTag("MainCamera");
    GameObject& aircraft = c.world.CreateObject("Aircraft");
    aircraft.transform().SetPosition({0, 0, 400});
    HitNotices::Of(c.world).NoteHit(c.Now(), {2, 1, 399}, &aircraft);
    // The aircraft moves after the hit but before anything is drawn, so a flash fixed in the world
    // would show in the wrong place.
    aircraft.transform().SetPosition({30, 0, 400});
    c.world.StepFrame(kDt);
    const auto Flashes = [&] {
        std::vector<Vec2> at;
        for (const DrawCommand& d : Gui::Of(c.world).drawList().commands()) {
            if (d.texture == flash.get()) {
                at.push_back(d.rect.center());
            }
        }
        return at;
    };
    const auto shown = Flashes();
    ASSERT_EQ(shown.size(), 1u);
    // The round struck at (2, 1, -1) from the aircraft at (0, 0, 400). With the aircraft now at x
    // 30, the flash belongs at (32, 1, 399).
    const Vec3 expected = camera.WorldToScreenPoint({32, 1, 399});
    // The camera counts y from the bottom and the GUI from the top, hence 480 - y.
    EXPECT_LT(glm::distance(shown[0], Vec2(expected.x, 480 - expected.y)), 0.5f);
    c.RunSeconds(c.indicator.impactTime);
    EXPECT_TRUE(Flashes().empty());
}

TEST(HitIndicator, AKillShowsItsPointsOverTheCrosshairThenGoes) {
    struct Case {
        float points;
        bool quick;
        const char* shown;
        const char* word;
    };
    for (const Case k :
         {Case{200, true, "+200", "QUICK KILL"}, Case{100, false, "+100", "SHOT DOWN"}}) {
        SCOPED_TRACE(k.shown);
        Crosshair c;
        HitNotices::Of(c.world).NoteKill(c.Now(), {0, 50, 300}, k.points, k.quick);
        c.world.StepFrame(kDt);
        EXPECT_TRUE(c.Shows(k.shown));
        EXPECT_TRUE(c.Shows(k.word));
        for (const DrawCommand& d : Gui::Of(c.world).drawList().commands()) {
            if (d.text == k.shown) {
                // GUI y grows downward, so a smaller value than the middle, 240, is higher up.
                EXPECT_LT(d.rect.center().y, 240) << "above the crosshair";
            }
        }
        c.RunSeconds(c.indicator.killTime);
        EXPECT_FALSE(c.Shows(k.shown));
        EXPECT_FALSE(c.indicator.showingKill());
    }
}

TEST(HitIndicator, KillsInQuickSuccessionEachShowTheirOwnPoints) {
    Crosshair c;
    HitNotices::Of(c.world).NoteKill(c.Now(), Vec3(0), 200, true);
    // Half a second on, the first kill is still showing. The second must be added beside it and
    // not replace it.
    c.RunSeconds(0.5f);
    HitNotices::Of(c.world).NoteKill(c.Now(), Vec3(0), 100, false);
    c.world.StepFrame(kDt);
    EXPECT_TRUE(c.Shows("+200"));
    EXPECT_TRUE(c.Shows("+100"));
}

}  // namespace
