/*
 * Plays a level in the test world of LevelTest and checks how its manager carries the mission from
 * start-up to a result. The spawner fills the sky and switches itself off, which starts the count
 * of aircraft, and a count of zero begins the clear that ends in the result panel and the saved
 * level. Health at zero or below starts the failure instead, which ends behind the replay panel
 * with game time stopped. Tests change the rig, inventory, spawner or manager directly, then run
 * frames, since the manager takes up such changes in its frame step.
 */
#include "level_fixture.h"

#include "platform/base/log.h"

using namespace engine;
using namespace game;
using testing_flow::LevelTest;

namespace {

TEST_F(LevelTest, StartUpBindsTheRigWieldsTheGatlingAndLoadsItsAmmunition) {
    world.clock().SetTimeScale(0);  // left over from a paused scene
    Run(1);
    EXPECT_EQ(MissionState::InLevel(), manager);
    EXPECT_EQ(MissionState::InLevel()->PlayerObject(), &hub->object());
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_FALSE(hub->Pause.Get());
    EXPECT_EQ(manager->m_Player.get(), hub);
    EXPECT_EQ(inventory->wielded()->Name(), "4Gatlinggun");
    EXPECT_EQ(hub->CurrentWeaponAmmoCount.Get(), 1000);
    // The label is read only after another frame, which gives the HUD time to pick up the loaded
    // ammunition.
    Run(1);
    EXPECT_EQ(manager->m_LabelAmmo->text, "1000");
}

TEST_F(LevelTest, NoAmmunitionRequestedLeavesTheWeaponAsItWas) {
    manager->AmmoIncluded = 0;
    Run(1);
    EXPECT_EQ(inventory->wielded()->Name(), "4Gatlinggun");
    // The 10 rounds are what the fixture's weapon holds when nobody fills it.
    EXPECT_EQ(hub->CurrentWeaponAmmoCount.Get(), 10);
}

TEST_F(LevelTest, SupplyAmmoSetsBothWeaponsAndEndsOnTheGatling) {
    Run(1);
    manager->AmmoIncluded = 400;
    manager->SupplyAmmo();
    EXPECT_EQ(manager->InventroyName, "4Gatlinggun");
    EXPECT_EQ(inventory->Find("3Machinegun")->Ammo(), 400);
    EXPECT_EQ(inventory->Find("4Gatlinggun")->Ammo(), 400);  // replaced, not added to
    // More than the machine gun can hold, so the next check shows the load being cut to 500.
    manager->AmmoIncluded = 2000;
    manager->SupplyAmmo();
    EXPECT_EQ(inventory->Find("3Machinegun")->Ammo(), 500);  // its capacity
}

TEST_F(LevelTest, HudFollowsHealthAndAmmunition) {
    Run(1);
    hub->Health.Set(37);
    inventory->LoadAmmo("4Gatlinggun", 250);
    Run(1);
    // The bar takes health as a share of 100, so 37 gives 0.37.
    EXPECT_FLOAT_EQ(manager->healthbar->value, 0.37f);
    EXPECT_EQ(manager->m_LabelAmmo->text, "250");
    hub->Health.Set(-20);  // passed on unclamped
    Run(1);
    EXPECT_FLOAT_EQ(manager->healthbar->value, -0.2f);
}

TEST_F(LevelTest, SpawnerTopsUpTheSkyThenCountingStartsAndClearsAtZero) {
    Run(1);
    RunSeconds(2.5f);
    EXPECT_EQ(EnemiesAlive(), 2);
    // The spawner needs this further frame to find the sky full, switch itself off and hand over
    // to the counter.
    Run(1);
    EXPECT_FALSE(spawner->Enabled);
    EXPECT_TRUE(manager->counter.enabled);
    EXPECT_EQ(manager->totalEnemyCount, 2);
    EXPECT_FALSE(manager->OnGoingCleard);
    RemoveEnemies();
    Run(2);
    EXPECT_TRUE(manager->OnGoingCleard);
    EXPECT_EQ(manager->enemiesCount, 0);
}

// One aircraft is up after 1.2 s and is removed, then the sky is filled to two again. The spawner
// has made three in all, but the total is taken when counting starts, so it is 2.
TEST_F(LevelTest, AircraftShotDownWhileSpawningAreReplacedAndNotCounted) {
    Run(1);
    RunSeconds(1.2f);
    EXPECT_EQ(EnemiesAlive(), 1);
    RemoveEnemies();
    RunSeconds(3.0f);
    EXPECT_EQ(EnemiesAlive(), 2);
    Run(2);
    EXPECT_EQ(manager->totalEnemyCount, 2);
    EXPECT_EQ(spawner->count, 3);
}

TEST_F(LevelTest, SpawnerFinishingWithNoAircraftAliveClearsInThatFrame) {
    // Set before the first frame, so the spawner never has anything to launch.
    spawner->enemyCount = 0;
    Run(1);
    Run(1);
    EXPECT_TRUE(manager->counter.enabled);
    EXPECT_TRUE(manager->OnGoingCleard);
    EXPECT_EQ(manager->totalEnemyCount, 0);
}

// Play adds up to 40 + 43.9 = 83.9 s, with the 30 s of pause left out. The label drops the
// fraction and shows 83. The time is taken as the clear begins, for the panel with the labels
// comes about 5 s later and would otherwise show about 89.
TEST_F(LevelTest, ClearAfter83Point9SecondsOfPlayShowsTheResultAndUnlocksTheNextLevel) {
    GlobalSettingInfo::Level(2);
    spawner->Objectman.clear();
    spawner->enemyCount = 0;
    spawner->SetEnabled(false);  // it finishes when told below
    Run(1);
    RunSeconds(40);
    manager->OnPressed_Pause();  // paused time does not count
    RunSeconds(30);
    manager->On_Resume();
    RunSeconds(43.9f);
    spawner->SetEnabled(true);
    Run(1);  // the spawner sees nothing to do and finishes
    Run(1);  // counting starts at 0: the clear begins
    ASSERT_TRUE(manager->OnGoingCleard);
    // The clear runs in steps: the completion panel is up by about 1 s, and the result panel has
    // replaced it some 4 s later.
    RunSeconds(1.1f);
    EXPECT_TRUE(Shown(manager->m_CompleteWavePanel));
    EXPECT_FALSE(rigInput->AllowGameplayInput);
    RunSeconds(4.0f);
    EXPECT_FALSE(Shown(manager->m_CompleteWavePanel));
    EXPECT_TRUE(Shown(manager->m_NextPanel));
    EXPECT_TRUE(Shown(manager->m_LogoMark));
    EXPECT_FALSE(Shown(manager->m_OnGamePanel));
    EXPECT_EQ(manager->timeLabels[0]->text, "Time: 83 s");
    EXPECT_EQ(manager->timeLabels[1]->text, "Time: 83 s");
    EXPECT_EQ(manager->levelLabels[0]->text, "Level 2");
    EXPECT_EQ(manager->killLabels[1]->text, "Kills: 0");
    EXPECT_EQ(manager->ammoLabels[0]->text, "Ammo: 1000");
    EXPECT_EQ(manager->scoreLabels[0]->text, "Score: 0");
    // The level played is 2, equal to the saved one, so clearing it moves the saved level up by
    // one.
    EXPECT_EQ(GlobalSettingInfo::Level(), 3);
    EXPECT_EQ(world.clock().timeScale(), 1.0f);  // the world keeps running after a clear
}

// The fixture plays level 2. Going back to an earlier level must not lock those already opened.
TEST_F(LevelTest, ClearingALevelBelowTheSavedOneKeepsTheSavedLevel) {
    GlobalSettingInfo::Level(4);
    spawner->enemyCount = 0;
    Run(2);
    RunSeconds(6);
    EXPECT_TRUE(Shown(manager->m_NextPanel));
    EXPECT_EQ(GlobalSettingInfo::Level(), 4);
}

TEST_F(LevelTest, ClearingLevelFiveSavesSix) {
    manager->currentWave = 5;
    GlobalSettingInfo::Level(5);
    spawner->enemyCount = 0;
    Run(2);
    RunSeconds(6);
    EXPECT_EQ(Prefs::Instance().GetInt("Keldrane"), 6);
    // The level number still goes up to 6, but no briefing panel opens for it.
    manager->On_Next();  // there is no level 6 briefing
    EXPECT_EQ(manager->currentWave, 6);
    EXPECT_FALSE(Shown(manager->m_NextPanel2));
}

// LevelTest is already a test fixture, so the parameter comes in through GoogleTest's separate
// interface class.
class FailureTest : public LevelTest, public ::testing::WithParamInterface<float> {};

TEST_P(FailureTest, HealthAtZeroOrBelowFailsOnceAndStopsGameTimeBehindTheReplayPanel) {
    Run(1);
    // A saved level to compare with at the end: a failure must leave it alone.
    GlobalSettingInfo::Level(3);
    hub->Health.Set(GetParam());
    Run(3);
    EXPECT_TRUE(manager->dead);
    EXPECT_TRUE(manager->m_PlayerIsDead);
    EXPECT_EQ(world.runningSequences(), 1u);  // started once, not every frame
    RunSeconds(5.1f);
    EXPECT_TRUE(Shown(manager->m_ReplayPanel));
    EXPECT_TRUE(Shown(manager->m_LogoMark));
    EXPECT_FALSE(Shown(manager->m_OnGamePanel));
    EXPECT_EQ(world.clock().timeScale(), 0.0f);
    // The rig remembers the speed that was in force before the stop, so it is not lost while the
    // scale is 0.
    EXPECT_EQ(hub->rememberedTimeScale(), 1.0f);
    EXPECT_EQ(manager->killLabels[0]->text, "Kills: 0");
    EXPECT_EQ(GlobalSettingInfo::Level(), 3);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndBelow, FailureTest, ::testing::Values(0.0f, -6.0f));

TEST_F(LevelTest, HealthReachingZeroAfterTheClearShowsBothResultPanels) {
    spawner->enemyCount = 0;
    Run(2);
    // The clear is under way but its result panel is not up yet. The failure starts all the same,
    // and neither sequence cancels the other.
    RunSeconds(2);
    hub->Health.Set(-1);
    RunSeconds(6);
    EXPECT_TRUE(Shown(manager->m_NextPanel));
    EXPECT_TRUE(Shown(manager->m_ReplayPanel));
}

TEST_F(LevelTest, RunningDryAloneDoesNotEndTheLevel) {
    Run(1);
    inventory->LoadAmmo("4Gatlinggun", 0);
    RunSeconds(2);
    EXPECT_FALSE(manager->dead);
}

TEST_F(LevelTest, EscapeAndKInOneFramePauseOnceAndEscapeIsNoToggle) {
    Run(1);
    // Half speed tells a restored time scale from one simply set back to 1. If the two keys paused
    // twice, the second pause would find the scale already at 0 and could remember that instead.
    world.clock().SetTimeScale(0.5f);
    Press(Key::Escape);
    Press(Key::K);
    Run(1);
    EXPECT_TRUE(hub->Pause.Get());
    EXPECT_EQ(world.clock().timeScale(), 0.0f);
    EXPECT_TRUE(Shown(manager->m_PausePanel));
    EXPECT_FALSE(Shown(manager->m_OnGamePanel));
    Run(1);  // the keys come up
    Press(Key::Escape);
    Run(1);
    EXPECT_TRUE(hub->Pause.Get());
    manager->On_Resume();
    EXPECT_EQ(world.clock().timeScale(), 0.5f);
    Run(13);  // 0.1 s of game time at half speed
    EXPECT_FALSE(Shown(manager->m_PausePanel));
    EXPECT_TRUE(Shown(manager->m_OnGamePanel));
    EXPECT_TRUE(rigInput->AllowGameplayInput);
}

TEST_F(LevelTest, MuteChosenBeforeIsInForceAndBothSoundButtonsShowIt) {
    GlobalSettingInfo::Mute(true);
    Run(2);
    EXPECT_EQ(manager->m_SoundButton2->state(), ButtonState::Pressed);
    manager->OnPressed_Sound();
    EXPECT_FALSE(GlobalSettingInfo::Mute());
    EXPECT_EQ(manager->m_SoundButton->state(), ButtonState::Normal);
}

// Health below zero and an empty sky would fail or clear a level up to five. Here neither may
// happen.
TEST_F(LevelTest, AboveLevelFiveTheFrameStepOnlyMirrorsMuteAndLocksButtons) {
    manager->currentWave = 6;
    hub->Health.Set(-5);
    spawner->enemyCount = 0;
    RunSeconds(2);
    EXPECT_FALSE(manager->dead);
    EXPECT_FALSE(manager->counter.enabled);
    EXPECT_EQ(manager->levels[4]->state(), ButtonState::Disabled);
}

TEST_F(LevelTest, NextBriefingShowsTheNextLevelsTextAndTitle) {
    Run(1);
    manager->On_Next();
    EXPECT_EQ(manager->currentWave, 3);
    EXPECT_TRUE(Shown(manager->m_NextPanel2));
    EXPECT_EQ(manager->briefTitle2->spriteName, "Level3");
    // texts is counted from zero, so level 3 has index 2.
    EXPECT_EQ(manager->briefLabel2->text, manager->texts[2]);
}

TEST_F(LevelTest, LockedLevelButtonsShowDisabledAndDoNothingWhenPressed) {
    GlobalSettingInfo::Level(2);
    Run(1);
    EXPECT_NE(manager->levels[1]->state(), ButtonState::Disabled);
    EXPECT_EQ(manager->levels[2]->state(), ButtonState::Disabled);
    EXPECT_EQ(manager->levels[4]->state(), ButtonState::Disabled);
    // Hidden first, so that its showing again tells whether a button press was accepted.
    manager->m_Typist->SetActive(false);
    manager->On_Level4();
    EXPECT_EQ(manager->currentWave, 2);
    EXPECT_FALSE(Shown(manager->m_Typist));
    manager->On_Level2();
    EXPECT_EQ(GlobalSettingInfo::UserSelected(), 2);
    EXPECT_TRUE(Shown(manager->m_Typist));
}

TEST_F(LevelTest, LevelOneIsAlwaysThereEvenWithNothingUnlocked) {
    GlobalSettingInfo::Level(0);
    Run(1);
    // A saved level below 1 reads as 1, so level 1's button is open.
    EXPECT_NE(manager->levels[0]->state(), ButtonState::Disabled);
    manager->On_Level1();
    EXPECT_EQ(manager->currentWave, 1);
    EXPECT_TRUE(Shown(manager->m_Typist));
}

}  // namespace
