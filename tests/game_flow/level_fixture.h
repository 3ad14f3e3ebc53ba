/*
 * Builds the world that game flow tests run in. FlowTest resets the state that outlives a world,
 * the saved progress and the run's settings, and offers frame stepping and queued key presses.
 * LevelTest adds the scene on top in a fixed order: the rig first, then the manager that is handed
 * the rig's camera and input, then the spawner and the score keeper. Tests reach the parts through
 * the fixture's pointers, which stay usable only while the world keeps those objects.
 */
#pragma once

// A level scene built in code: the player rig with both guns, the mission manager with its
// panels, HUD and result labels, an enemy spawner and a score keeper.

#include "common/plain_template.h"
#include "game_flow/enemy_spawner.h"
#include "game_flow/on_game_manager.h"
#include "mission/global_setting_info.h"
#include "support/score_manager.h"

#include "platform/core/blueprint.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/fps/inventory.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/rig_input.h"
#include "platform/fps/shooter.h"
#include "platform/fps/weapon.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

#include <gtest/gtest.h>

namespace testing_flow {

using testing_common::PlainTemplate;

constexpr float kDt = 1.0f / 60.0f;

// The panel starts hidden, so a test that finds it shown knows that something switched it on.
inline engine::Ref<engine::GameObject> Panel(engine::World& world, const std::string& name) {
    engine::GameObject& panel = world.CreateObject(name);
    panel.SetActive(false);
    return panel;
}

inline engine::Ref<engine::Label> NewLabel(engine::World& world, const std::string& name) {
    return world.CreateObject(name).AddComponent<engine::Label>();
}

// Sets up saved progress in memory and a fresh run of the game before each test.
class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The preferences are one shared instance, so a value saved by one test would reach the
        // next without this; TearDown opens a fresh store again for whatever runs afterwards.
        engine::Prefs::Instance().OpenInMemory();
        game::GlobalSettingInfo::ResetForNewRun();
        // The pictures drawn at build time; scenes come from each test's own folder.
        world.resources().AddAssetDir(GUNNER_BUILD_ASSETS);
    }
    void TearDown() override { engine::Prefs::Instance().OpenInMemory(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.StepFrame(kDt);
        }
    }
    // Adding a half before the cut to int rounds to the nearest frame: 0.33 s is 19.8 frames, and
    // 20.3 is cut to 20.
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Only queues the key. Nothing reaches the input until FeedPresses has been called and a frame
    // is run.
    void Press(engine::Key key) { pressed_.push_back(key); }

    engine::World world;

private:
    std::vector<engine::Key> pressed_;

protected:
    // Keys pressed with Press go down in the next frame.
    void FeedPresses() {
        // The feeder holds this fixture's address and reads its queue while frames run, so the
        // world must not be stepped once the fixture is gone.
        world.SetInputFeeder([this](engine::World& w) {
            for (engine::Key k : pressed_) {
                w.input().SetKey(k, true);
            }
            // Keys are let go only in a frame with an empty queue. Pressing Escape twice therefore
            // takes a frame without a press in between, or the key just stays down. Only Escape
            // and K are released here; this feeder never lifts another key.
            if (pressed_.empty()) {
                for (engine::Key k : {engine::Key::Escape, engine::Key::K}) {
                    w.input().SetKey(k, false);
                }
            }
            pressed_.clear();
        });
    }
};

class LevelTest : public FlowTest {
protected:
    // The base SetUp comes first because it resets the settings before any component is built.
    // BuildRig must precede BuildManager, which copies rigCamera and rigInput; in the other order
    // it would store null.
    void SetUp() override {
        FlowTest::SetUp();
        FeedPresses();
        BuildRig();
        BuildManager();
        engine::GameObject& spawnerObject = world.CreateObject("Spawner");
        spawner = &spawnerObject.AddComponent<game::EnemySpawner>();
        // The template carries the Enemy tag because EnemiesAlive and RemoveEnemies find the
        // spawned planes by it.
        spawner->Objectman = {PlainTemplate("plane", "Enemy")};
        spawner->enemyCount = 2;
        spawner->timeSpawn = 1;
        score = &world.CreateObject("Score").AddComponent<game::ScoreManager>();
    }

    // Builds a chain of rig, view and guns, each hung under the one before. The inventory is added
    // last, when both guns are already in place under the view.
    void BuildRig() {
        engine::GameObject& rig = world.CreateObject("Ship");
        rig.SetTag("Player");
        hub = &rig.AddComponent<engine::PlayerEventHub>();
        rigInput = &rig.AddComponent<engine::RigInput>();
        engine::GameObject& view = world.CreateObject("View");
        view.transform().SetParent(&rig.transform(), false);
        rigCamera = &view.AddComponent<engine::RigCamera>();
        for (auto [name, capacity] :
             {std::pair{"3Machinegun", 500}, std::pair{"4Gatlinggun", 1500}}) {
            engine::GameObject& gun = world.CreateObject(name);
            gun.transform().SetParent(&view.transform(), false);
            auto& shooter = gun.AddComponent<engine::Shooter>();
            // Both guns start with 10 rounds loaded, far below their capacities of 500 and 1500,
            // so the two numbers cannot be confused in a check.
            shooter.ammo = 10;
            gun.AddComponent<engine::Weapon>().capacity = capacity;
        }
        inventory = &rig.AddComponent<engine::Inventory>();
    }

    void BuildManager() {
        engine::GameObject& object = world.CreateObject("Manager");
        object.SetActive(false);  // set up its fields before it is created
        manager = &object.AddComponent<game::OnGameManager>();
        manager->currentWave = 2;
        manager->m_OnGamePanel = world.CreateObject("HUD");
        manager->m_PausePanel = Panel(world, "PausePanel");
        manager->m_LogoMark = Panel(world, "Logo");
        manager->m_CompleteWavePanel = Panel(world, "ClearBanner");
        manager->m_FailedPanel = Panel(world, "FailBanner");
        manager->m_NextPanel = Panel(world, "NextPanel");
        manager->m_NextPanel2 = Panel(world, "NextBriefing");
        manager->m_ReplayPanel = Panel(world, "ReplayPanel");
        manager->m_Typist = Panel(world, "Typist");
        manager->m_Camera = rigCamera;
        manager->m_Inputer = rigInput;
        manager->m_LabelAmmo = NewLabel(world, "Ammo");
        manager->healthLabel = NewLabel(world, "HealthNumber");
        manager->briefLabel2 = NewLabel(world, "BriefText");
        manager->briefTitle2 = world.CreateObject("BriefTitle").AddComponent<engine::Sprite>();
        manager->healthbar = world.CreateObject("HealthBar").AddComponent<engine::Slider>();
        manager->m_SoundButton = world.CreateObject("Sound").AddComponent<engine::Button>();
        manager->m_SoundButton2 = world.CreateObject("Sound2").AddComponent<engine::Button>();
        // Each result is given two labels, and index i in one list belongs with index i in the
        // others.
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            manager->scoreLabels.push_back(NewLabel(world, "Score" + n));
            manager->killLabels.push_back(NewLabel(world, "Kills" + n));
            manager->ammoLabels.push_back(NewLabel(world, "AmmoLeft" + n));
            manager->timeLabels.push_back(NewLabel(world, "Time" + n));
            manager->levelLabels.push_back(NewLabel(world, "Level" + n));
        }
        // The names count from 1 but the list from 0, so levels[0] is the button named Level1.
        for (int i = 1; i <= 5; ++i) {
            manager->levels.push_back(
                world.CreateObject("Level" + std::to_string(i)).AddComponent<engine::Button>());
        }
        // Activation has to stay the last step: a field assigned after it would still be empty
        // when the manager starts up.
        object.SetActive(true);
    }

    int EnemiesAlive() { return world.CountWithTag("Enemy"); }
    void RemoveEnemies() {
        for (engine::GameObject* e : world.FindAllWithTag("Enemy")) {
            world.Destroy(*e);
        }
    }
    // Reads the panel's own switch and follows the Ref without a check, so the panel must still
    // exist.
    bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel->activeSelf(); }

    engine::PlayerEventHub* hub = nullptr;
    engine::RigInput* rigInput = nullptr;
    engine::RigCamera* rigCamera = nullptr;
    engine::Inventory* inventory = nullptr;
    game::OnGameManager* manager = nullptr;
    game::EnemySpawner* spawner = nullptr;
    game::ScoreManager* score = nullptr;
};

}  // namespace testing_flow
