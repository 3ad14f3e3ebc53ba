// The player's totals: what each run adds, the best score kept per level and difficulty, and a
// damaged entry reading as none with one warning, written afresh by the next run.

#include "game_flow/records.h"

#include "platform/base/log.h"
#include "platform/files/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game;

namespace {

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::Instance().OpenInMemory(); }
    void TearDown() override { engine::Prefs::Instance().OpenInMemory(); }

    // Builds a run with fixed rounds, 25 of 100 on target, so the expected totals follow from the
    // number of runs: five give 500 and 125. Kills are stored by kind index, and the kinds not set
    // here must add nothing.
    static Records::Run RunOf(int level, Difficulty d, float score, int fighters, int bombers) {
        Records::Run run;
        run.level = level;
        run.difficulty = d;
        run.score = score;
        run.roundsFired = 100;
        run.roundsOnTarget = 25;
        run.kills[Records::KindIndex("Fighter")] = fighters;
        run.kills[Records::KindIndex("Bomber")] = bombers;
        return run;
    }
};

TEST_F(RecordsTest, RunsAddUpAndEachLevelAndDifficultyKeepsItsBestScore) {
    // The saved level lives in the same store. It is set here so that the end of the test can show
    // that adding runs leaves it alone.
    engine::Prefs::Instance().SetInt("Keldrane", 2);
    Records::Add(RunOf(1, Difficulty::Regular, 200, 1, 0));
    // A lower score than the run before: it counts in the totals but must not replace the best of
    // 200.
    Records::Add(RunOf(1, Difficulty::Regular, 100, 1, 0));
    Records::Add(RunOf(1, Difficulty::Veteran, 300, 1, 0));
    Records::Add(RunOf(3, Difficulty::Recruit, 800, 0, 4));
    Records::Add(RunOf(0, Difficulty::Regular, 9000, 20, 2));  // survival: no level's best
    EXPECT_EQ(Records::Runs(), 5);
    EXPECT_EQ(Records::RoundsFired(), 500);
    EXPECT_EQ(Records::RoundsOnTarget(), 125);
    // Fighters are 1 + 1 + 1 + 0 + 20 = 23 and bombers 4 + 2 = 6, so the survival run counts here
    // although it sets no best score.
    EXPECT_EQ(Records::Kills(Records::KindIndex("Fighter")), 23);
    EXPECT_EQ(Records::Kills(Records::KindIndex("Bomber")), 6);
    EXPECT_EQ(Records::Kills(Records::KindIndex("Helicopter")), 0);
    EXPECT_FLOAT_EQ(Records::BestScore(1, Difficulty::Regular), 200);
    EXPECT_FLOAT_EQ(Records::BestScore(1, Difficulty::Veteran), 300);
    EXPECT_FLOAT_EQ(Records::BestScore(3, Difficulty::Recruit), 800);
    // A negative best means that no score is kept, which sets it apart from a real score of 0.
    EXPECT_LT(Records::BestScore(2, Difficulty::Regular), 0);
    EXPECT_EQ(engine::Prefs::Instance().GetInt("Keldrane"), 2);
    // An unknown name falls to the last kind, so the index can be used on kills without a check.
    EXPECT_EQ(Records::KindIndex("Zeppelin"), Records::kKinds.size() - 1);
}

TEST_F(RecordsTest, ADamagedTotalReadsAsNoneSaidOnceAndTheNextRunWritesItAfresh) {
    engine::Prefs::Instance().SetString("records.runs", "lots");
    // A count below zero is as damaged as text is, and it too must read as 0.
    engine::Prefs::Instance().SetInt(Records::KindKey(0), -4);
    engine::Prefs::Instance().SetString(Records::BestScoreKey(2, Difficulty::Regular), "high");
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Records::Runs(), 0);
        EXPECT_EQ(Records::Kills(0), 0);
        EXPECT_LT(Records::BestScore(2, Difficulty::Regular), 0);
    }
    for (const std::string& key : {std::string("records.runs"), Records::KindKey(0),
                                   Records::BestScoreKey(2, Difficulty::Regular)}) {
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [&](const engine::LogLine& l) {
                                    return l.level == engine::LogLevel::Warning &&
                                           l.text.find(key) != std::string::npos;
                                }),
                  1)
            << key;
    }
    Records::Add(RunOf(2, Difficulty::Regular, 400, 2, 0));
    EXPECT_EQ(Records::Runs(), 1);
    // The new kills are added to 0 and not to the stored -4, which would have given -2.
    EXPECT_EQ(Records::Kills(0), 2);
    // The unreadable best counts as no score, so the first run after it sets the best.
    EXPECT_FLOAT_EQ(Records::BestScore(2, Difficulty::Regular), 400);
}

}  // namespace
