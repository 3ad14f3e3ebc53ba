// The best five survival runs: kept longest first, a run that is not among them left out, and
// a damaged entry left out with one warning while the others keep their order.

#include "game_flow/survival_records.h"

#include "platform/base/log.h"
#include "platform/files/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game;

namespace {

class SurvivalRecordsTest : public ::testing::Test {
protected:
    // Ranks checked below, such as a first run landing at place 1, count on a table that starts
    // empty, so the in-memory store is opened anew around each test.
    void SetUp() override { engine::Prefs::Instance().OpenInMemory(); }
    void TearDown() override { engine::Prefs::Instance().OpenInMemory(); }
};

TEST_F(SurvivalRecordsTest, ThreeRunsAreKeptLongestFirstBesideTheSavedLevel) {
    engine::Prefs::Instance().SetInt("Keldrane", 3);
    const SurvivalRun middle{150, 30, 6000, Difficulty::Regular};
    const SurvivalRun best{240, 52, 10400, Difficulty::Veteran};
    const SurvivalRun last{95.5f, 12, 2400, Difficulty::Recruit};
    // Add returns the place the run took, counted from 1. The 150 s run enters an empty table at
    // 1, the 240 s run then takes 1 and pushes it down, and 95.5 s lands at 3.
    EXPECT_EQ(SurvivalRecords::Add(middle), 1);
    EXPECT_EQ(SurvivalRecords::Add(best), 1);
    EXPECT_EQ(SurvivalRecords::Add(last), 3);
    EXPECT_EQ(SurvivalRecords::Best(), (std::vector<SurvivalRun>{best, middle, last}));
    EXPECT_EQ(engine::Prefs::Instance().GetInt("Keldrane"), 3);
    // 240 s divides into 4 full minutes, and the seconds keep two digits, hence "4 min 00 s".
    EXPECT_EQ(SurvivalRecords::Line(1, best), "1.  4 min 00 s   52 kills   10400   VETERAN");
    // 61 s becomes "1 min 01 s", and a count of one takes the singular "kill".
    EXPECT_EQ(SurvivalRecords::Line(3, {61, 1, 200, Difficulty::Regular}),
              "3.  1 min 01 s   1 kill   200   REGULAR");
}

TEST_F(SurvivalRecordsTest, OnlyTheBestFiveStayAndATieGoesToTheHigherScore) {
    for (int i = 1; i <= 5; ++i) {
        // Seconds and score both rise from 100 to 500, so the full table holds 500, 400, 300, 200
        // and 100.
        SurvivalRecords::Add({static_cast<float>(100 * i), i, 100.0f * i, Difficulty::Regular});
    }
    // Time ranks before score: 50 s is shorter than all five kept runs, so even 99999 points give
    // 0, meaning not kept.
    EXPECT_EQ(SurvivalRecords::Add({50, 99, 99999, Difficulty::Regular}), 0);
    // This ties at 300 s with a run that scored 300. The 900 wins the tie, so it takes place 3
    // behind 500 and 400, and the older run moves to 4.
    EXPECT_EQ(SurvivalRecords::Add({300, 3, 900, Difficulty::Regular}), 3);
    const auto kept = SurvivalRecords::Best();
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_FLOAT_EQ(kept[0].seconds, 500);
    EXPECT_FLOAT_EQ(kept[2].score, 900);
    EXPECT_FLOAT_EQ(kept[3].score, 300);
    EXPECT_FLOAT_EQ(kept[4].seconds, 200);  // the 100 s run went
}

TEST_F(SurvivalRecordsTest, ADamagedEntryIsLeftOutSaidOnceAndTheRestKeepTheirOrder) {
    SurvivalRecords::Add({300, 30, 3000, Difficulty::Regular});
    SurvivalRecords::Add({200, 20, 2000, Difficulty::Regular});
    SurvivalRecords::Add({100, 10, 1000, Difficulty::Regular});
    // Text goes where a number and a known difficulty belong, in places 2 and 3, while place 1
    // stays whole.
    engine::Prefs::Instance().SetString("survival.best2.kills", "many");
    engine::Prefs::Instance().SetString("survival.best3.difficulty", "nightmare");
    engine::LogCapture log;
    // Reading three times shows that the warning comes once for an entry, not once for a read.
    for (int i = 0; i < 3; ++i) {
        const auto kept = SurvivalRecords::Best();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_FLOAT_EQ(kept[0].seconds, 300);
    }
    for (const char* entry : {"survival.best2", "survival.best3"}) {
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [&](const engine::LogLine& l) {
                                    return l.level == engine::LogLevel::Warning &&
                                           l.text.find(entry) != std::string::npos;
                                }),
                  1)
            << entry;
    }
    // The next run writes the table whole again, without the damaged entries.
    EXPECT_EQ(SurvivalRecords::Add({150, 15, 1500, Difficulty::Regular}), 2);
    EXPECT_EQ(SurvivalRecords::Best().size(), 2u);
    // With two runs left, the keys of the third place must be gone, or a later read would find the
    // old entry again.
    EXPECT_FALSE(engine::Prefs::Instance().HasKey("survival.best3.seconds"));
}

}  // namespace
