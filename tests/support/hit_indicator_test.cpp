/*
 * Checks what the HitIndicator draws after hits and kills are noted. A test posts a notice with
 * the current time to the world's HitNotices, steps a frame so that the indicator can take it up,
 * then searches the gui's draw list for its texture or text. Running on for the indicator's own
 * display time must clear it again. The second half puts banners over the middle of the screen and
 * checks that the kill's texts keep out of their way.
 */
#include "support/hit_indicator.h"

#include "combat/hit_notices.h"

#include "platform/core/world.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"
#include "platform/ui/sprite.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A world of 800 x 480 with nothing but the indicator in it, so the crosshair is at (400, 240) and
// any text found is the indicator's own.
struct Crosshair {
    World world;
    HitIndicator& indicator = world.CreateObject("Aids").AddComponent<HitIndicator>();
    std::shared_ptr<Texture> mark =
        std::make_shared<Texture>("hit", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));

    Crosshair() {
        world.screen() = {800, 480};
        indicator.hitTexture = mark;
        world.StepFrame(kDt);
    }
    float Now() const { return world.clock().time(); }
    void RunSeconds(float seconds) {
        // Adding a half rounds to the nearest frame; without it a product a hair under a whole
        // number would lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            world.StepFrame(kDt);
        }
    }
    // The marks are told apart by the texture object itself, not its name. The pointers lead into
    // the draw list, so they are read before the next step.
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
    EXPECT_EQ(marks[0]->rect.center(), Vec2(400, 240));
    EXPECT_TRUE(c.indicator.showingHit());
    // One frame has passed since the hit, so this run ends a frame beyond the marker's time.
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
    // The hit is noted before the aircraft moves, which fixes it at (2, 1, -1) from the aircraft.
    // After the move to x = 30 the flash belongs at (32, 1, 399); one that stayed in place would
    // still be at x = 2.
    HitNotices::Of(c.world).NoteHit(c.Now(), {2, 1, 399}, &aircraft);
    aircraft.transform().SetPosition({30, 0, 400});
    c.world.StepFrame(kDt);
    // Gathers centres by value, so they stay good when further frames are stepped.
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
    const Vec3 expected = camera.WorldToScreenPoint({32, 1, 399});
    // The camera counts y from the bottom and the gui from the top, hence 480 less y.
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
    // Points are held as a float but must be shown as a whole number with a plus sign. The quick
    // flag alone picks the word in these two cases.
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
                EXPECT_LT(d.rect.center().y, 240) << "above the crosshair";
            }
        }
        c.RunSeconds(c.indicator.killTime);
        EXPECT_FALSE(c.Shows(k.shown));
        EXPECT_FALSE(c.indicator.showingKill());
    }
}

// The second kill comes half a second after the first, while that one is still up. Neither may
// replace the other, and they are not added up to +300.
TEST(HitIndicator, KillsInQuickSuccessionEachShowTheirOwnPoints) {
    Crosshair c;
    HitNotices::Of(c.world).NoteKill(c.Now(), Vec3(0), 200, true);
    c.RunSeconds(0.5f);
    HitNotices::Of(c.world).NoteKill(c.Now(), Vec3(0), 100, false);
    c.world.StepFrame(kDt);
    EXPECT_TRUE(c.Shows("+200"));
    EXPECT_TRUE(c.Shows("+100"));
}

}  // namespace

namespace {

// The points of the level's last kill as the clear banner, or a panel, comes up over the
// middle of the screen.
struct UnderBanners {
    // The indicator hangs under UI and HUD, while a banner's holder hangs directly under UI, so
    // the two share just the topmost object.
    World world;
    GameObject& ui = world.CreateObject("UI");
    GameObject& hud = world.CreateObject("HUD");
    GameObject& aids = world.CreateObject("Aids");
    HitIndicator& indicator = aids.AddComponent<HitIndicator>();

    UnderBanners() {
        world.screen() = {800, 480};
        hud.transform().SetParent(&ui.transform());
        aids.transform().SetParent(&hud.transform());
    }
    Sprite& Banner(const std::string& holder, const std::string& name, Vec2 offset, Vec2 size) {
        GameObject& h = world.CreateObject(holder);
        h.transform().SetParent(&ui.transform());
        GameObject& b = world.CreateObject(name);
        b.transform().SetParent(&h.transform());
        auto& sprite = b.AddComponent<Sprite>();
        sprite.offset = offset;
        sprite.size = size;
        return sprite;
    }
    std::vector<Rect> KillTexts() {
        std::vector<Rect> found;
        for (const DrawCommand& d : Gui::Of(world).drawList().commands()) {
            if (d.kind == DrawKind::Text && (d.text == "+200" || d.text == "QUICK KILL")) {
                // What shows of it: letters about 0.6 of the font wide, a font tall, centred.
                const float font = static_cast<float>(d.style.fontSize);
                // The estimate stands for the letters and not the label's rectangle, which may be
                // wider than its text. Ten letters in a font of 20 come to 0.6 * 20 * 10 = 120
                // wide.
                const float wide = 0.6f * font * static_cast<float>(d.text.size());
                const Vec2 c = d.rect.center();
                found.push_back({c.x - wide * 0.5f, c.y - font * 0.5f, wide, font});
            }
        }
        return found;
    }
};

// The comparisons are strict, so two rectangles that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST(HitIndicator, TheKillsPointsRiseClearOfABannerOverTheMiddle) {
    struct Case {
        const char* what;
        const char* holder;
        const char* name;
        Vec2 offset;
        Vec2 size;
        bool shows;
    };
    // On a screen 480 high, the panel of 384 leaves 96 pixels free and the texts must fit there.
    // The one of 470 leaves 10, too few for a line of text, so nothing may be drawn.
    for (const Case& k : {Case{"clear banner", "ClearBanner", "Banner", {0, -40}, {512, 80}, true},
                          Case{"result panel", "NextPanel", "Back", {0, 16}, {440, 384}, true},
                          Case{"whole screen", "PausePanel", "Back", {0, 0}, {800, 470}, false}}) {
        SCOPED_TRACE(k.what);
        UnderBanners u;
        Sprite& banner = u.Banner(k.holder, k.name, k.offset, k.size);
        u.world.StepFrame(kDt);
        HitNotices::Of(u.world).NoteKill(u.world.clock().time(), {0, 50, 300}, 200, true);
        u.world.StepFrame(kDt);
        const auto texts = u.KillTexts();
        if (!k.shows) {
            EXPECT_TRUE(texts.empty()) << "no room: it waits unseen";
            continue;
        }
        ASSERT_FALSE(texts.empty());
        for (const Rect& r : texts) {
            EXPECT_FALSE(Overlap(r, banner.ScreenRect()));
            // Moving clear must not push the text off the top of the screen.
            EXPECT_GE(r.y, 0);
        }
        // Few frames have passed since the kill, so its points are still due and can come back
        // down. y grows downward, so more than 150 means nearer the crosshair at 240.
        banner.object().SetActive(false);
        u.world.StepFrame(kDt);
        const auto free = u.KillTexts();
        ASSERT_FALSE(free.empty());
        EXPECT_GT(free[0].center().y, 150) << "back over the crosshair once the banner goes";
    }
}

}  // namespace
