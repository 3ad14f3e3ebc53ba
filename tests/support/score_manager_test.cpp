/*
 * Drives ScoreManager through whole world frames and reads back the text of its label. The score
 * itself is the static GlobalSettingInfo::points, which outlasts the World objects, so each test
 * resets it first. Points change at once, but the label follows on the next StepFrame.
 */
#include "support/score_manager.h"
#include "mission/global_setting_info.h"

#include "platform/core/world.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Keeper {
    ScoreManager* score;
    Label* label;
};

Keeper AddKeeper(World& world) {
    GameObject& labelObject = world.CreateObject("ScoreLabel");
    Label& label = labelObject.AddComponent<Label>();
    auto& score = world.CreateObject("Score").AddComponent<ScoreManager>();
    score.m_ScoreLabel = labelObject;
    return {&score, &label};
}

TEST(ScoreManager, ShowsTheRunsScoreWhichOutlivesTheScene) {
    GlobalSettingInfo::ResetForNewRun();
    {
        World level;
        Keeper k = AddKeeper(level);
        for (float kill : {100.0f, 200.0f, 100.0f}) {
            GlobalSettingInfo::points += kill;
        }
        level.StepFrame(kDt);
        EXPECT_EQ(k.label->text, "Score: 400");
    }
    World replay;
    Keeper k = AddKeeper(replay);
    replay.StepFrame(kDt);
    EXPECT_EQ(k.label->text, "Score: 400");
    k.score->AddPoints(50);
    EXPECT_EQ(GlobalSettingInfo::points, 450);
    EXPECT_EQ(k.label->text, "Score: 400");
    replay.StepFrame(kDt);
    EXPECT_EQ(k.label->text, "Score: 450");
    // The keeper's field is a copy: the next frame overwrites this 0 with the static total of 450.
    k.score->currentPoints = 0;
    replay.StepFrame(kDt);
    EXPECT_EQ(k.score->currentPoints, 450);
}

TEST(ScoreManager, LargeScoresUseTheGeneralNumberFormatAndTheNewestKeeperIsTheInstance) {
    GlobalSettingInfo::ResetForNewRun();
    World world;
    Keeper first = AddKeeper(world);
    Keeper second = AddKeeper(world);
    EXPECT_EQ(ScoreManager::instance.get(), second.score);
    GlobalSettingInfo::points = 10000000;
    world.StepFrame(kDt);
    // Eight digits go over to exponent form, where 400 and 450 in the test above show plain.
    EXPECT_EQ(first.label->text, "Score: 1E+07");
    EXPECT_EQ(second.label->text, "Score: 1E+07");
    // Static points would otherwise carry 10000000 into a later test that does not reset them.
    GlobalSettingInfo::ResetForNewRun();
}

}  // namespace
