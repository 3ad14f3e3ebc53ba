/*
 * Checks how the HUD answers the messages of a player event hub. A message changes the flash, the
 * text or the smoke at once, and the following frames fade and draw them. Tests therefore send
 * through the hub, read the HUD's state, step a frame and look at the draw list. The Hud fixture
 * wires the parts together and gives every test a fresh set.
 */
#include "support/simple_hud.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/gui/gui.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace engine;
using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A rig with its hub and HUD, a health bar and a smoke emitter, on an 800 x 480 screen.
struct Hud {
    World world;
    GameObject& rig = world.CreateObject("Rig");
    PlayerEventHub* hub = nullptr;
    SimpleHUD* hud = nullptr;
    Slider* bar = nullptr;
    ParticleEmitter* smoke = nullptr;
    // Four opaque white pixels, 2 * 2 * 4 = 16 bytes.
    std::shared_ptr<Texture> flash =
        std::make_shared<Texture>("damage_flash", 2, 2, std::vector<std::uint8_t>(16, 255));

    Hud() {
        // The rig stays inactive until bar, smoke and texture are assigned, so the HUD comes alive
        // fully wired.
        rig.SetActive(false);
        hub = &rig.AddComponent<PlayerEventHub>();
        hud = &rig.AddComponent<SimpleHUD>();
        GameObject& barObject = world.CreateObject("HealthBar");
        bar = &barObject.AddComponent<Slider>();
        smoke = &world.CreateObject("Smoke").AddComponent<ParticleEmitter>();
        // Emission starts switched off, so a test can tell that a hit turned it on.
        smoke->emit = false;
        hud->healthBar = barObject;
        hud->smokeImpact = smoke;
        hud->DamageFlashTexture = flash;
        rig.SetActive(true);
    }

    // This refers to the live list, whereas DrawnOfKind copies its command out.
    const DrawList& Drawn() { return Gui::Of(world).drawList(); }
    // The first command of that kind this frame's GUI pass drew.
    std::optional<DrawCommand> DrawnOfKind(DrawKind kind) {
        for (const DrawCommand& c : Drawn().commands()) {
            if (c.kind == kind) {
                return c;
            }
        }
        return std::nullopt;
    }
};

TEST(SimpleHUD, TheHealthBarShowsTheRigsHealthUnclamped) {
    // The bar shows health / 100 even outside 0..1: -20 gives -0.2.
    for (float health : {37.0f, -20.0f, 100.0f}) {
        SCOPED_TRACE(health);
        Hud h;
        h.hub->Health.Set(health);
        h.world.StepFrame(kDt);
        EXPECT_FLOAT_EQ(h.bar->value, health / 100);
    }
}

TEST(SimpleHUD, HitsDeepenTheFlashWhichFadesOverTheScreenUntilAFlashOfZeroClearsIt) {
    Hud h;
    h.hub->HUDDamageFlash.Send(2);
    h.hub->HUDDamageFlash.Send(2);
    // Each flash of 2 adds 0.6 to the alpha, and the sum may go past 1.
    EXPECT_FLOAT_EQ(h.hud->damageFlashColor().a, 1.2f);

    h.world.StepFrame(kDt);
    const std::optional<DrawCommand> drawn = h.DrawnOfKind(DrawKind::Texture);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->texture, h.flash.get());
    EXPECT_EQ(drawn->rect, (Rect{0, 0, 800, 480}));
    // One frame moves the colour by 0.4 / 60, about 0.0067, of the way: alpha falls from 1.2 to
    // 1.192 while red climbs from 0.8 towards 1.
    const float fade = kDt * 0.4f;
    EXPECT_NEAR(drawn->color.a, 1.2f * (1 - fade), 1e-5f);
    EXPECT_NEAR(drawn->color.r, 0.8f + 0.2f * fade, 1e-5f);

    // Resetting the smoke shows that even a flash of zero, which clears the colour, starts it
    // again at size 3.
    h.smoke->emit = false;
    h.smoke->maxSize = h.smoke->minSize = 1;
    h.hub->HUDDamageFlash.Send(0);
    EXPECT_EQ(h.hud->damageFlashColor().a, 0);
    EXPECT_TRUE(h.smoke->emit);
    EXPECT_EQ(h.smoke->maxSize, 3);
    EXPECT_EQ(h.smoke->minSize, 3);
    h.world.StepFrame(kDt);
    EXPECT_FALSE(h.DrawnOfKind(DrawKind::Texture));
}

TEST(SimpleHUD, TheSmokeShrinksWhileAboveHalfASizeThenStops) {
    Hud h;
    h.hub->HUDDamageFlash.Send(1);
    h.world.StepFrame(kDt);
    EXPECT_TRUE(h.smoke->emit);
    EXPECT_NEAR(h.smoke->maxSize, 3 * (1 - kDt * 0.4f), 1e-5f);
    EXPECT_EQ(h.smoke->minSize, h.smoke->maxSize);

    // At exactly 0.5 the smoke stops and keeps its size, so shrinking needs a size strictly above
    // that.
    h.smoke->maxSize = h.smoke->minSize = 0.5f;
    h.world.StepFrame(kDt);
    EXPECT_FALSE(h.smoke->emit);
    EXPECT_EQ(h.smoke->maxSize, 0.5f);
}

TEST(SimpleHUD, AMessageFadesInTheMiddleOfTheScreenAndAnEmptyOneIsNeverDrawn) {
    Hud h;
    h.world.StepFrame(kDt);
    EXPECT_FALSE(h.DrawnOfKind(DrawKind::Text)) << "no message yet, though at alpha 2";

    h.hub->HUDText.Send("");
    // Even an empty message resets the colour to opaque white; it is the missing text that
    // prevents drawing.
    EXPECT_EQ(h.hud->messageColor(), (Color{1, 1, 1, 1}));
    h.world.StepFrame(kDt);
    EXPECT_FALSE(h.DrawnOfKind(DrawKind::Text));

    h.hub->HUDText.Send("Ammo +1000");
    h.world.StepFrame(kDt);
    const std::optional<DrawCommand> drawn = h.DrawnOfKind(DrawKind::Text);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->text, "Ammo +1000");
    // The box is centred across the screen: (800 - 400) / 2 = 200.
    EXPECT_EQ(drawn->rect, (Rect{200, 150, 400, 80}));
    EXPECT_EQ(drawn->style.alignment, TextAnchor::MiddleCenter);
    const float fade = kDt * 0.4f;
    EXPECT_NEAR(drawn->color.a, 1 - fade, 1e-5f);
    EXPECT_NEAR(drawn->color.b, 1 - fade, 1e-5f);
}

TEST(SimpleHUD, HearsTheHubOnlyWhileEnabledAndDrawsOnlyWhileShown) {
    Hud h;
    h.hud->SetEnabled(false);
    h.hub->HUDDamageFlash.Send(2);
    EXPECT_EQ(h.hud->damageFlashColor().a, 0);
    EXPECT_FALSE(h.smoke->emit);
    h.hud->SetEnabled(true);
    h.hub->HUDDamageFlash.Send(2);
    // A single flash gives 0.6, so the one sent while the HUD was disabled was not kept for later.
    EXPECT_FLOAT_EQ(h.hud->damageFlashColor().a, 0.6f);

    // Hiding the HUD, unlike disabling it, leaves the flash in place: the fade pauses together
    // with the drawing.
    h.hud->ShowHUD = false;
    h.hub->HUDText.Send("Health +50");
    h.world.StepFrame(kDt);
    EXPECT_TRUE(h.Drawn().empty());
    EXPECT_FLOAT_EQ(h.hud->damageFlashColor().a, 0.6f) << "nothing fades unseen";
}

}  // namespace
