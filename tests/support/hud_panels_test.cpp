/*
 * Steps small game worlds frame by frame and checks what the HUD shows: the name of the gun in
 * hand, the hint for an empty gun, the hull bar's colour and percentage, and the count of enemies
 * left. The gun and hull tests share one fixture that builds an armed rig and has already run a
 * frame when a test body starts. Each test then changes the ammunition, health or enemies, steps
 * the world, and reads back label texts, component fields or the GUI's draw list. Without a step
 * between the change and the check, the panels have not had a frame in which to react.
 */
#include "support/enemies_left.h"
#include "support/hull_gauge.h"
#include "support/weapon_panel.h"

#include "platform/core/world.h"
#include "platform/fps/inventory.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/shooter.h"
#include "platform/fps/weapon.h"
#include "platform/gui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The rig with its two guns, a hub, and the HUD's hull bar and gun caption.
struct Hud {
    // Members are initialised in the order they are declared, and Gun() uses both world and rig,
    // so these two must stay above the guns.
    World world;
    GameObject& rig = world.CreateObject("Rig");
    PlayerEventHub& hub = rig.AddComponent<PlayerEventHub>();
    Weapon& machinegun = Gun("3Machinegun", 1000);
    Weapon& gatling = Gun("4Gatlinggun", 2000);
    Inventory* inventory = nullptr;
    Slider& bar = world.CreateObject("HealthBar").AddComponent<Slider>();
    Label& caption = world.CreateObject("AmmoCaption").AddComponent<Label>();
    WeaponPanel* panel = nullptr;
    HullGauge* gauge = nullptr;

    // The rig is switched off while the Inventory is added, so that startWeapon is already 1 when
    // the rig becomes active. Index 1 is the gatling gun, which the first test expects in hand.
    // The final step gives the panels a first frame with their references set.
    Hud() {
        rig.SetTag("Player");
        rig.SetActive(false);
        inventory = &rig.AddComponent<Inventory>();
        inventory->startWeapon = 1;
        rig.SetActive(true);
        bar.anchor = Anchor::TopLeft;
        bar.offset = {26, 40};
        bar.size = {218, 16};
        caption.text = "Ammo:";
        GameObject& aids = world.CreateObject("Aids");
        panel = &aids.AddComponent<WeaponPanel>();
        panel->caption = caption.object();
        gauge = &aids.AddComponent<HullGauge>();
        gauge->healthBar = bar.object();
        world.StepFrame(kDt);
    }

    // Hangs the new gun under the rig and gives it a Shooter holding the rounds before its Weapon.
    // The Weapon is returned because the tests reload the gun through it.
    Weapon& Gun(const std::string& name, int ammo) {
        GameObject& gun = world.CreateObject(name);
        gun.transform().SetParent(&rig.transform());
        gun.AddComponent<Shooter>().ammo = ammo;
        return gun.AddComponent<Weapon>();
    }

    std::vector<std::string> Texts() { return Gui::Of(world).drawList().texts(); }
    // Compares whole strings, so a percentage or hint must be drawn as one text with nothing added
    // before or after it.
    bool Shows(const std::string& text) {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST(WeaponPanel, NamesTheGunInHand) {
    Hud hud;
    EXPECT_EQ(hud.caption.text, "Gatling gun");
    // Inventory indices start at 0, while the keys named in the hints start at 1: index 0 is the
    // machine gun, on key 1.
    hud.inventory->Wield(0);
    hud.world.StepFrame(kDt);
    EXPECT_EQ(hud.caption.text, "Machine gun");
    EXPECT_TRUE(hud.panel->emptyHint().empty());
}

TEST(WeaponPanel, SaysHowToTakeTheOtherGunWhileTheOneInHandIsEmpty) {
    struct Case {
        int machinegunAmmo, gatlingAmmo, wielded;
        const char* hint;
    };
    // The cases are the gatling gun empty with the other loaded, the reverse, and both empty. In
    // the last there is no gun to switch to, so the hint names no key.
    for (const Case c : {Case{1000, 0, 1, "Gatling gun empty: press 1 for the machine gun"},
                         Case{0, 2000, 0, "Machine gun empty: press 2 for the gatling gun"},
                         Case{0, 0, 1, "Gatling gun empty, and no other gun has rounds"}}) {
        SCOPED_TRACE(c.hint);
        Hud hud;
        // Replaces the 1000 and 2000 rounds from the fixture; Load(0) is what makes a gun empty
        // here.
        hud.machinegun.Load(c.machinegunAmmo);
        hud.gatling.Load(c.gatlingAmmo);
        hud.inventory->Wield(c.wielded);
        hud.world.StepFrame(kDt);
        EXPECT_EQ(hud.panel->emptyHint(), c.hint);
        EXPECT_TRUE(hud.Shows(c.hint));
        // The aim aids keep their labels off the hint's place.
        const std::optional<Rect> area = hud.panel->hintArea();
        // Stops the test before the optional is dereferenced below.
        ASSERT_TRUE(area);
        for (const DrawCommand& d : Gui::Of(hud.world).drawList().commands()) {
            if (d.kind == DrawKind::Text && d.text == c.hint) {
                EXPECT_TRUE(area->Contains(d.rect.center()));
            }
        }
        // Asks for at least half the font size per character, so that the area kept free grows
        // with the text. The 46 characters of the machine gun's hint need more than 23 font sizes.
        EXPECT_GT(area->width, 0.5f * hud.panel->hintFontSize * std::strlen(c.hint));
    }
    Hud loaded;
    loaded.world.StepFrame(kDt);
    EXPECT_FALSE(loaded.panel->hintArea()) << "no hint, no place kept";
}

TEST(HullGauge, ColoursTheBarByTheHullsStateAndShowsItsPercentage) {
    struct Case {
        float health;
        const char* shown;
        int state;  // 0 sound, 1 worn, 2 critical
    };
    // The state follows the exact health and the text the rounded one: 59.6 reads "60%" yet is
    // already worn, while 60 is sound. Below zero the text stops at 0%. The two huge values must
    // be capped before they become an int, since 2147483647.0f is stored as 2147483648, one past
    // the largest int, and converting such a float is undefined.
    for (const Case c : {Case{100, "100%", 0}, Case{60, "60%", 0}, Case{59.6f, "60%", 1},
                         Case{30, "30%", 1}, Case{12, "12%", 2}, Case{-4, "0%", 2},
                         Case{2147483647.0f, "1000000000%", 0}, Case{1e30f, "1000000000%", 0}}) {
        SCOPED_TRACE(c.health);
        Hud hud;
        hud.hub.Health.Set(c.health);
        hud.world.StepFrame(kDt);
        // Takes the expected colour from the gauge's own fields, so a changed palette does not
        // break the test.
        const Color expected = c.state == 0   ? hud.gauge->soundColor
                               : c.state == 1 ? hud.gauge->wornColor
                                              : hud.gauge->criticalColor;
        EXPECT_EQ(hud.gauge->ColorFor(c.health), expected);
        EXPECT_FLOAT_EQ(hud.bar.fillColor.r, expected.r);
        EXPECT_FLOAT_EQ(hud.bar.fillColor.g, expected.g);
        EXPECT_TRUE(hud.Shows(c.shown));
    }
}

TEST(EnemiesLeft, TheLabelCountsTheActiveEnemiesAsTheyFall) {
    World world;
    GameObject& hud = world.CreateObject("EnemiesLabel");
    const Label& label = hud.AddComponent<Label>();
    hud.AddComponent<EnemiesLeft>();
    // Of three enemies one is inactive, which leaves 2 to count; the ship carries another tag and
    // must not add to them.
    std::vector<GameObject*> enemies;
    for (int i = 0; i < 3; ++i) {
        enemies.push_back(&world.CreateObject("fighter"));
        enemies.back()->SetTag("Enemy");
    }
    world.CreateObject("ship").SetTag("Player");
    enemies[2]->SetActive(false);  // shot down: deactivated until its wreck is gone
    world.StepFrame(kDt);
    EXPECT_EQ(label.text, "Enemies left: 2");
    world.Destroy(*enemies[0]);
    // Two frames pass before the count is read again, so the label need not change in the very
    // frame that follows Destroy.
    world.StepFrame(kDt);
    world.StepFrame(kDt);
    EXPECT_EQ(label.text, "Enemies left: 1");
}

}  // namespace
