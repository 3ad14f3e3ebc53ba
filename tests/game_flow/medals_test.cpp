// Medals: what each run earns by its level's rules, how the stars read, and what is kept: the
// set of medals a level has ever earned, a damaged entry reading as none with one warning.

#include "game_flow/medals.h"

#include "platform/base/log.h"
#include "platform/files/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game;

namespace {

// A run and the medal bits it must earn. The text in what also becomes the end of the test's name,
// so it must be unique and hold nothing but letters, digits and underscores. The run lists level,
// cleared, hull, seconds, rounds fired and hits, so {3, true, 90, 80, 100, 65} is a slow clear
// with 65 of 100 rounds on target.
struct Case {
    const char* what;
    LevelRun run;
    int medals;
};

class MedalsFor_ : public ::testing::TestWithParam<Case> {};

TEST_P(MedalsFor_, EarnsByTheLevelsRules) {
    EXPECT_EQ(MedalsFor(GetParam().run), GetParam().medals);
}

// Level 3's rules: hull 85, within 38 s or 65% hits.
INSTANTIATE_TEST_SUITE_P(
    Level3, MedalsFor_,
    ::testing::Values(
        Case{"failed_earns_nothing", {3, false, 100, 10, 100, 100}, 0},
        Case{"all_three_on_the_thresholds", {3, true, 85, 38, 100, 10}, kAllMedals},
        Case{"hull_just_short", {3, true, 84.9f, 30, 100, 10}, kClearMedal | kSharpMedal},
        Case{"slow_but_sharp", {3, true, 90, 80, 100, 65}, kAllMedals},
        Case{"slow_and_spraying", {3, true, 90, 80, 100, 64}, kClearMedal | kHullMedal},
        Case{"no_rounds_fired_is_no_share", {3, true, 0, 60, 0, 0}, kClearMedal}),
    [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.what); });

TEST(MedalRules, EachLevelHasItsOwnAndTheLineShowsThem) {
    EXPECT_FLOAT_EQ(RulesFor(1).seconds, 8);
    EXPECT_FLOAT_EQ(RulesFor(5).hullLeft, 50);
    // Out-of-range levels take the nearest level's rules.
    EXPECT_FLOAT_EQ(RulesFor(0).seconds, RulesFor(1).seconds);
    EXPECT_FLOAT_EQ(RulesFor(9).seconds, RulesFor(5).seconds);
    // The line puts the same thresholds into words that the level 3 cases above are judged by, so
    // a changed rule must be changed in both places.
    EXPECT_EQ(MedalRulesLine(3),
              "\u2605 cleared   \u2605 hull 85% or more   \u2605 within 38 s or "
              "65% hits");
}

TEST(MedalStars, FilledForEachMedalInOrder) {
    EXPECT_EQ(MedalStars(0), "\u2606\u2606\u2606");
    // Each star stands for a fixed medal: with the hull medal missing the middle star is hollow,
    // and the two filled ones do not move together.
    EXPECT_EQ(MedalStars(kClearMedal | kSharpMedal), "\u2605\u2606\u2605");
    EXPECT_EQ(MedalStars(kAllMedals), "\u2605\u2605\u2605");
    EXPECT_EQ(MedalCount(kClearMedal | kHullMedal), 2);
}

class MedalBookTest : public ::testing::Test {
protected:
    // Prefs is one store shared by the whole process. It is opened anew before and after each
    // test, so no medal written here reaches another test.
    void SetUp() override { engine::Prefs::Instance().OpenInMemory(); }
    void TearDown() override { engine::Prefs::Instance().OpenInMemory(); }
};

TEST_F(MedalBookTest, KeepsEveryMedalEverEarnedPerLevelBesideTheSavedLevel) {
    engine::Prefs::Instance().SetInt("Keldrane", 4);
    EXPECT_EQ(MedalBook::Kept(2), 0);
    EXPECT_EQ(MedalBook::Keep(2, kClearMedal | kHullMedal), kClearMedal | kHullMedal);
    // A worse run later takes nothing away; a medal it adds joins the rest.
    EXPECT_EQ(MedalBook::Keep(2, kClearMedal | kSharpMedal), kAllMedals);
    // A run that earned nothing still gets the full kept set back, since Keep returns the union of
    // old and new.
    EXPECT_EQ(MedalBook::Keep(2, 0), kAllMedals);
    EXPECT_EQ(MedalBook::Kept(2), kAllMedals);
    EXPECT_EQ(MedalBook::Kept(3), 0);
    EXPECT_EQ(engine::Prefs::Instance().GetInt("medals.level2"), kAllMedals);
    EXPECT_EQ(engine::Prefs::Instance().GetInt("Keldrane"), 4);
}

TEST_F(MedalBookTest, ADamagedEntryReadsAsNoneSaidOnceAndIsMendedByTheNextMedal) {
    // Two kinds of damage: text where a number belongs, and a number that is no set of medals.
    engine::Prefs::Instance().SetString(MedalBook::KeyFor(4), "three");
    engine::Prefs::Instance().SetInt(MedalBook::KeyFor(5), 12);
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MedalBook::Kept(4), 0);
        EXPECT_EQ(MedalBook::Kept(5), 0);
    }
    for (const std::string& key : {MedalBook::KeyFor(4), MedalBook::KeyFor(5)}) {
        // Counts the warnings that name this key. Three reads of each entry must leave exactly
        // one.
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [&](const engine::LogLine& l) {
                                    return l.level == engine::LogLevel::Warning &&
                                           l.text.find(key) != std::string::npos;
                                }),
                  1)
            << key;
    }
    // The damaged text counts as an empty set, so the result is the new medal alone.
    EXPECT_EQ(MedalBook::Keep(4, kClearMedal), kClearMedal);
    EXPECT_EQ(MedalBook::Kept(4), kClearMedal);
}

}  // namespace
