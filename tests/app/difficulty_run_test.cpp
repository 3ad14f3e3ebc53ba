// The difficulty in the real scenes: chosen on the gameplay panel it applies at once and is
// kept; a run pinned to a difficulty tunes each aircraft once as it appears (hit points, the
// spread of its guns) and scales what the ship suffers.

#include "app/game_runner.h"
#include "combat/damage_handler.h"
#include "combat/player_damage_handler.h"
#include "game_flow/game_options.h"
#include "mission/difficulty.h"
#include "mission/global_setting_info.h"

#include "../platform/core/temp_dir.h"
#include "in_process_run.h"

#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/shooter.h"
#include "platform/ui/button.h"

#include <gtest/gtest.h>

using namespace engine;
using game::Difficulty;
using game::DifficultyInPlay;
using testing_app::PressButton;
using testing_app::StepFrames;
using testing_core::TempDir;

namespace {

// The difficulty, its pin and the preferences are shared by the whole process, so TearDown puts
// them back; otherwise a veteran run would carry over into later tests. TearDown runs before the
// members are destroyed, so the preferences have left the temporary directory by the time dir
// goes.
class DifficultyRun : public ::testing::Test {
protected:
    void SetUp() override { game::GlobalSettingInfo::ResetForNewRun(); }
    void TearDown() override {
        DifficultyInPlay::Pin(std::nullopt);
        DifficultyInPlay::Set(Difficulty::Regular);
        Prefs::Instance().OpenInMemory();
    }

    TempDir dir;
};

TEST_F(DifficultyRun, ChosenOnTheGameplayPanelItAppliesAtOnceAndIsKept) {
    {
        // The menu has a block of its own so that it is finished and destroyed before the
        // preferences are opened again below. What is read there then comes from the stored files
        // and not from the running menu.
        app::GameRunner menu(testing_app::HeadlessRun(dir.path(), 0));
        ASSERT_TRUE(menu.Start());
        World& world = menu.world();
        StepFrames(menu, 3);
        PressButton(world, "OptionsButton");
        PressButton(world, "GameplayButton");
        StepFrames(menu, 1);
        // The pointer is kept across the next press, so the button has to change its text in
        // place; rebuilding the panel would leave it dangling.
        const Button* choice = world.Find("DifficultyButton")->GetComponent<Button>();
        EXPECT_EQ(choice->text, "REGULAR");
        PressButton(world, "DifficultyButton");  // on to VETERAN
        StepFrames(menu, 1);
        EXPECT_EQ(choice->text, "VETERAN");
        EXPECT_EQ(DifficultyInPlay::Get(), Difficulty::Veteran);
        PressButton(world, "GameplayBackButton");
        StepFrames(menu, 1);
        EXPECT_TRUE(testing_app::ShownInWorld(world, "KeysButton"));
        menu.Finish();
    }
    Prefs::Instance().Open(dir.path());
    EXPECT_EQ(Prefs::Instance().GetString(game::GameOptions::kDifficultyKey), "veteran");
    EXPECT_EQ(game::GameOptions::Load().difficulty, Difficulty::Veteran);
}

// What one difficulty should give, with the untuned figures of level 1 beside each field.
struct Expected {
    const char* key;
    float fighterHealth;  // level 1's fighter has 24
    float spread;         // its guns 1.5 degrees
    float hullLoss;       // of a "Damage" of 10 on the rig
};

class PinnedDifficulty : public DifficultyRun, public ::testing::WithParamInterface<Expected> {};

TEST_P(PinnedDifficulty, AircraftAreTunedOnceAndTheShipSuffersByTheDifficulty) {
    const Expected& e = GetParam();
    app::RunOptions o = testing_app::HeadlessRun(dir.path(), 1);
    o.difficulty = e.key;
    app::GameRunner level(o);
    ASSERT_TRUE(level.Start());
    World& world = level.world();
    StepFrames(level, 10);
    GameObject* fighter = world.Find("LowFighter");
    ASSERT_TRUE(fighter);
    EXPECT_FLOAT_EQ(fighter->GetComponent<game::DamageHandler>()->MaxHealth, e.fighterHealth);
    EXPECT_FLOAT_EQ(fighter->GetComponentInChildren<Shooter>()->spread, e.spread);
    // A second tuning would show as a second scaling: on recruit, 24 becomes 18 once and would
    // become 13.5 if it were applied again.
    StepFrames(level, 10);  // tuned once, not again every frame
    EXPECT_FLOAT_EQ(fighter->GetComponent<game::DamageHandler>()->MaxHealth, e.fighterHealth);

    GameObject* rig = world.FindWithTag("Player");
    auto* hub = rig->GetComponent<PlayerEventHub>();
    // The loss is measured against the health just before the hit, so the check does not depend on
    // what the ship starts with.
    const float before = hub->Health.Get();
    rig->SendMessage("Damage", 10.0f);
    EXPECT_NEAR(before - hub->Health.Get(), e.hullLoss, 1e-4);
}

// Against regular, recruit works out at 0.75 of the hit points (18 / 24), 1.6 of the spread (2.4 /
// 1.5) and 0.55 of the damage. Veteran works out at 1.25, 0.8 and 1.35.
INSTANTIATE_TEST_SUITE_P(Difficulties, PinnedDifficulty,
                         ::testing::Values(Expected{"recruit", 18, 2.4f, 5.5f},
                                           Expected{"regular", 24, 1.5f, 10},
                                           Expected{"veteran", 30, 1.2f, 13.5f}),
                         [](const ::testing::TestParamInfo<Expected>& e) {
                             // The key becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return std::string(e.param.key);
                         });

TEST(DifficultyTuning, EachStepAsksMoreOfTheGunner) {
    const auto& recruit = game::TuningOf(Difficulty::Recruit);
    const auto& regular = game::TuningOf(Difficulty::Regular);
    const auto& veteran = game::TuningOf(Difficulty::Veteran);
    EXPECT_LT(recruit.hullDamage, regular.hullDamage);
    EXPECT_LT(regular.hullDamage, veteran.hullDamage);
    EXPECT_LT(recruit.enemyHealth, regular.enemyHealth);
    EXPECT_LT(regular.enemyHealth, veteran.enemyHealth);
    EXPECT_GT(recruit.enemySpread, regular.enemySpread);
    EXPECT_GT(regular.enemySpread, veteran.enemySpread);
    // Spread and lead size go down as the difficulty rises, unlike damage and health. Veteran's
    // lead size is not compared, as its lead reticle is off.
    EXPECT_GT(recruit.leadSize, regular.leadSize);
    EXPECT_TRUE(regular.leadReticle);
    EXPECT_FALSE(veteran.leadReticle);
    EXPECT_TRUE(regular.edgeArrows);
    EXPECT_FALSE(veteran.edgeArrows);
    for (Difficulty d : {Difficulty::Recruit, Difficulty::Regular, Difficulty::Veteran}) {
        EXPECT_EQ(game::DifficultyFromKey(game::DifficultyKey(d)), d);
    }
    // An unknown key gives an empty result and not a default, so the caller must decide what to
    // fall back on.
    EXPECT_FALSE(game::DifficultyFromKey("nightmare"));
}

}  // namespace
