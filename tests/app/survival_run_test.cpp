// Survival in its real scene: the director keeps the sky topped up to the wave's count and
// grows the wave each minute with ammunition between; the built-in gunner's runs end when the
// ship sinks, the novice holding out a minute and a half or more and the expert longer, and the
// best runs are kept in order and shown on the start panel.

#include "app/game_runner.h"
#include "game_flow/enemy_spawner.h"
#include "game_flow/run_summary.h"
#include "game_flow/survival_director.h"
#include "game_flow/survival_records.h"
#include "mission/global_setting_info.h"

#include "../platform/core/temp_dir.h"
#include "in_process_run.h"

#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/files/prefs.h"
#include "platform/fps/player_event_hub.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_app::PressButton;
using testing_app::StepFrames;
using testing_core::TempDir;

namespace {

constexpr int kSurvivalScene = 6;

class SurvivalRun : public ::testing::Test {
protected:
    void SetUp() override { game::GlobalSettingInfo::ResetForNewRun(); }
    void TearDown() override { Prefs::Instance().OpenInMemory(); }

    TempDir dir;
};

// Steps until `done` or `seconds` of game time pass, keeping the ship afloat.
bool RunAfloat(app::GameRunner& runner, float seconds, const std::function<bool()>& done) {
    World& world = runner.world();
    const float until = world.clock().realtime() + seconds;
    while (world.clock().realtime() < until) {
        if (auto* hub = world.FindWithTag("Player")->GetComponent<PlayerEventHub>()) {
            hub->Health.Set(100);
        }
        runner.Step();
        if (done()) {
            return true;
        }
    }
    return false;
}

TEST_F(SurvivalRun, TheSkyIsToppedUpToTheWavesCountAndEachMinuteTheWaveGrows) {
    app::RunOptions o = testing_app::HeadlessRun(dir.path(), kSurvivalScene);
    o.seconds = 600;
    app::GameRunner survival(o);
    ASSERT_TRUE(survival.Start());
    World& world = survival.world();
    StepFrames(survival, 2);
    auto* director = world.FindObjectOfType<game::SurvivalDirector>();
    ASSERT_TRUE(director && game::EnemySpawner::instance);
    const game::EnemySpawner& spawner = *game::EnemySpawner::instance;
    EXPECT_EQ(director->wave(), 1);
    EXPECT_EQ(spawner.enemyCount, 3);
    EXPECT_EQ(spawner.Objectman.size(), 1u);

    const auto full = [&] { return world.CountWithTag("Enemy") >= spawner.enemyCount; };
    ASSERT_TRUE(RunAfloat(survival, 20, full));
    // Two aircraft gone: the spawner, stopped at a full sky, is set going again and refills it.
    for (int i = 0; i < 2; ++i) {
        world.FindWithTag("Enemy")->SetActive(false);
    }
    EXPECT_EQ(world.CountWithTag("Enemy"), 1);
    ASSERT_TRUE(RunAfloat(survival, 10, full));
    EXPECT_EQ(world.CountWithTag("Enemy"), 3);
    RunAfloat(survival, 5, [] { return false; });
    EXPECT_EQ(world.CountWithTag("Enemy"), 3) << "never more than the wave's count";

    // Wave 2 at a minute: two more aircraft, torpedo fighters in the mix, the guns supplied.
    auto* hub = world.FindWithTag("Player")->GetComponent<PlayerEventHub>();
    hub->AddAmmo.Try("4Gatlinggun", 10);
    ASSERT_TRUE(RunAfloat(survival, 60, [&] { return director->wave() == 2; }));
    EXPECT_EQ(spawner.enemyCount, 5);
    EXPECT_EQ(spawner.Objectman.size(), 2u);
    EXPECT_GT(hub->CurrentWeaponAmmoCount.Get(), 10);
    EXPECT_TRUE(RunAfloat(survival, 20, full));
    EXPECT_EQ(director->CountOfWave(7), 15);
    EXPECT_EQ(director->CountOfWave(30), 16);
    EXPECT_EQ(director->TemplatesOfWave(9), 5);
}

// Plays survival with the built-in gunner to the end; the time survived.
float Survive(const std::filesystem::path& data, const char* skill, std::uint32_t seed) {
    app::RunOptions o = testing_app::HeadlessRun(data, kSurvivalScene);
    o.autoplay = true;
    o.autoplaySkill = skill;
    o.seed = seed;
    o.seconds = 1200;
    app::GameRunner survival(o);
    EXPECT_TRUE(survival.Start());
    World& world = survival.world();
    while (game::CurrentOutcome() == game::LevelOutcome::Playing && survival.Step()) {
    }
    EXPECT_EQ(game::CurrentOutcome(), game::LevelOutcome::Failed) << skill << " seed " << seed;
    const auto* director = world.FindObjectOfType<game::SurvivalDirector>();
    EXPECT_TRUE(director && director->ended());
    EXPECT_EQ(world.Find("Level/UI/ReplayPanel/TimeLabel")->GetComponent<Label>()->text,
              "Survived: " + game::SurvivalRecords::Duration(director->ended()->seconds));
    survival.Finish();
    return director && director->ended() ? director->ended()->seconds : 0;
}

TEST_F(SurvivalRun, TheNoviceHoldsOutAMinuteAndAHalfTheExpertLongerAndTheBestAreKeptInOrder) {
    std::vector<float> times;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        const float novice = Survive(dir.path(), "novice", seed);
        const float expert = Survive(dir.path(), "expert", seed);
        EXPECT_GE(novice, 90) << "seed " << seed;
        EXPECT_GT(expert, novice) << "seed " << seed;
        times.push_back(novice);
        times.push_back(expert);
    }
    Prefs::Instance().Open(dir.path());  // as the next run of the game reads them
    const auto kept = game::SurvivalRecords::Best();
    ASSERT_EQ(kept.size(), 5u);
    std::sort(times.rbegin(), times.rend());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_FLOAT_EQ(kept[i].seconds, times[i]) << i;
        EXPECT_GT(kept[i].kills, 0);
    }

    app::GameRunner menu(testing_app::HeadlessRun(dir.path(), 0));
    ASSERT_TRUE(menu.Start());
    StepFrames(menu, 3);
    PressButton(menu.world(), "SurvivalButton");
    StepFrames(menu, 1);
    EXPECT_EQ(menu.world().Find("Best1")->GetComponent<Label>()->text,
              game::SurvivalRecords::Line(1, kept[0]));
    PressButton(menu.world(), "SurvivalStartButton");
    StepFrames(menu, 2);
    EXPECT_EQ(menu.world().scenes().currentIndex(), kSurvivalScene);
}

}  // namespace
