/*
 * Drives a menu's GameManager through its screens in a test world, by handler calls and key
 * presses, and checks which panel shows, which game state is current and whether a level scene was
 * loaded. The fixture wires the manager by hand to bare panels and a build list that repeats one
 * tiny scene. A case usually runs one frame so that the menu starts up, then acts and lets game
 * time pass, because loading screens and briefings take seconds to give way. The cases at the end
 * check the saved settings behind the menu without a world, on Prefs held in memory.
 */
#include "level_fixture.h"

#include "../platform/core/temp_dir.h"

#include "game_flow/game_manager.h"

#include "platform/base/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"
#include "platform/ui/texture_widget.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace game;
using testing_flow::FlowTest;
using testing_flow::NewLabel;
using testing_flow::Panel;

namespace {

class MenuTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        FeedPresses();
        // Scene numbers need a build list; the scenes themselves are empty.
        dir_.Write("scenes/build.json",
                   R"({ "scenes": ["s.json", "s.json", "s.json", "s.json", "s.json", "s.json"] })");
        // The object in this scene is what InLevel() looks for, so its name must match there.
        dir_.Write("scenes/s.json", R"({ "objects": [ { "name": "Loaded" } ] })");
        world.resources().AddAssetDir(dir_.path());

        GameObject& object = world.CreateObject("Menu");
        // The object stays inactive until each field below is set, so the manager does not come
        // alive with half its panels missing.
        object.SetActive(false);
        menu = &object.AddComponent<GameManager>();
        menu->m_MainMenuPanel = world.CreateObject("MainMenu");
        menu->m_ShopPanel = Panel(world, "LevelSelect");
        menu->m_ConfirmQuitPanel = Panel(world, "ConfirmQuit");
        menu->m_StoryPanel = Panel(world, "Briefing");
        menu->m_LogoMark = Panel(world, "Logo");
        menu->loadingPanel = Panel(world, "Loading");
        menu->m_Typist = Panel(world, "Typist");
        menu->m_Typist->AddComponent<Label>();
        menu->m_ScreenImage = world.CreateObject("Background").AddComponent<TextureWidget>();
        menu->m_SoundButton = world.CreateObject("Sound").AddComponent<Button>();
        menu->m_SoundButton2 = world.CreateObject("Sound2").AddComponent<Button>();
        object.SetActive(true);
    }

    bool Shown(const Ref<GameObject>& panel) { return panel->activeSelf(); }
    // Each entry of the build list is the same scene, so this tells that some level was loaded but
    // not which one. The scene index tells that.
    bool InLevel() { return world.Find("Loaded") != nullptr; }

    // Borrowed: the component belongs to its object in the world, so there is nothing to delete
    // here.
    GameManager* menu = nullptr;

private:
    testing_core::TempDir dir_;
};

// No frame is run: activating the object in SetUp is enough to make the menu the scene in play.
TEST_F(MenuTest, TheMenuIsTheSceneInPlayButNoLevel) {
    EXPECT_EQ(MissionState::InScene(), menu);
    EXPECT_EQ(MissionState::InLevel(), nullptr);
}

TEST_F(MenuTest, EscapeOnTheMainMenuAsksToQuitAndNoGoesBack) {
    Run(1);
    EXPECT_EQ(GlobalSettingInfo::currentGameState, GameState::mainmenu);
    EXPECT_TRUE(GlobalSettingInfo::LeadBoltAd());
    Press(Key::Escape);
    Run(1);
    EXPECT_TRUE(Shown(menu->m_ConfirmQuitPanel));
    EXPECT_FALSE(Shown(menu->m_MainMenuPanel));
    menu->OnPressed_ConfirmNo();
    EXPECT_TRUE(Shown(menu->m_MainMenuPanel));
    EXPECT_FALSE(Shown(menu->m_ConfirmQuitPanel));
    menu->OnPressed_Quit();
    menu->OnPressed_ConfirmYes();
    // Confirming only raises a request on the world, so the test itself can go on and read it.
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(MenuTest, BackKeyOnALevelSelectReachedThroughPlayAsksToQuit) {
    Run(1);
    menu->OnPressed_Play();
    EXPECT_TRUE(Shown(menu->m_ShopPanel));
    ASSERT_TRUE(menu->m_ScreenImage->texture);
    // The picture depends on the way in: Play gives this one, while the way through the loading
    // screen in the next test keeps the main menu's.
    EXPECT_EQ(menu->m_ScreenImage->texture->name(), "shopscreen");
    Press(Key::Escape);
    Run(1);
    EXPECT_TRUE(Shown(menu->m_ConfirmQuitPanel));
}

TEST_F(MenuTest, StoryModeReachesTheLevelSelectThroughTheLoadingScreen) {
    Run(1);
    menu->On_PlayToStory();
    EXPECT_TRUE(Shown(menu->loadingPanel));
    EXPECT_FALSE(Shown(menu->m_MainMenuPanel));
    // The loading screen lasts about 4 s. Checking at 3.9 s and again 0.2 s later holds the change
    // between the two.
    RunSeconds(3.9f);
    EXPECT_FALSE(Shown(menu->m_ShopPanel));
    RunSeconds(0.2f);
    EXPECT_FALSE(Shown(menu->loadingPanel));
    EXPECT_TRUE(Shown(menu->m_ShopPanel));
    EXPECT_EQ(GlobalSettingInfo::currentGameState, GameState::levelselect);
    EXPECT_EQ(menu->m_ScreenImage->texture->name(), "mainmenuscreen");
    // Now the back key returns to the main menu, again through the loading screen.
    Press(Key::Escape);
    Run(1);
    EXPECT_TRUE(Shown(menu->loadingPanel));
    RunSeconds(4.1f);
    EXPECT_TRUE(Shown(menu->m_MainMenuPanel));
    EXPECT_EQ(GlobalSettingInfo::currentGameState, GameState::mainmenu);
}

TEST_F(MenuTest, BriefingLeftAloneStartsItsLevelOnTheFirstFrameAfterSevenSeconds) {
    Run(1);
    menu->On_Level1();
    // These 4 s are the loading screen before the briefing, and the extra frame makes sure the
    // briefing has begun.
    RunSeconds(4.0f);
    Run(1);
    ASSERT_TRUE(menu->goingToGame);
    EXPECT_TRUE(Shown(menu->m_StoryPanel));
    EXPECT_EQ(menu->m_Typist->GetComponent<Label>()->text, menu->texts[0]);
    EXPECT_FALSE(menu->m_ScreenImage->texture);
    // timeTemp holds the clock time at which the briefing appeared, and the 7 s are measured from
    // it.
    const float shownAt = menu->timeTemp;
    // The time is checked before each frame, so the last frame run is the one that carries the
    // clock past 7 s. A level that starts any sooner fails the assertion inside the loop.
    while (world.clock().time() - shownAt <= 7.0f) {
        ASSERT_FALSE(InLevel());
        Run(1);
    }
    // This frame is the first past 7 s: it asked for the level, which loads at its end.
    EXPECT_TRUE(InLevel());
    EXPECT_TRUE(GlobalSettingInfo::IsPlaying());
    EXPECT_EQ(world.scenes().currentIndex(), 1);
}

TEST_F(MenuTest, BriefingLeftEarlyDoesNotStartButLeftLateItsStartComesFirst) {
    Run(1);
    // The way back also takes about 4 s, during which the 7 s go on counting. Left at about 2.1 s,
    // the menu is back at about 6.1 s, before the start. Left at about 5.1 s, it would be back
    // only at about 9.1 s, so the start at 7 s comes first. Both rounds use the same menu, so the
    // first must end on the main menu for the second to begin there.
    for (float secondsOfBriefing : {2.0f, 5.0f}) {
        SCOPED_TRACE(secondsOfBriefing);
        menu->On_PlayToStory();
        RunSeconds(4.1f);
        menu->On_Level1();
        RunSeconds(4.1f);
        RunSeconds(secondsOfBriefing);
        Press(Key::Escape);
        Run(1);
        RunSeconds(4.2f);
        if (secondsOfBriefing < 3.0f) {
            ASSERT_FALSE(InLevel());  // the back key won
            ASSERT_TRUE(Shown(menu->m_MainMenuPanel));
        }
    }
    // Left after 5 s, the automatic start came before the main menu was back.
    EXPECT_TRUE(InLevel());
}

TEST_F(MenuTest, BriefingLeftWithinThreeSecondsDoesNotStartItsLevel) {
    Run(1);
    menu->On_PlayToStory();
    RunSeconds(4.1f);
    menu->On_Level1();
    RunSeconds(4.1f);  // the briefing shows after 4 s: 0.1 s of it has passed
    // Escape therefore comes at about 2.7 s of briefing and the main menu is back at about 6.7 s,
    // just ahead of the 7 s limit.
    RunSeconds(2.6f);
    Press(Key::Escape);
    Run(1);
    // Long enough to run well past the 7 s, so a start that was only delayed would show up.
    RunSeconds(10.0f);
    EXPECT_FALSE(InLevel());
    EXPECT_TRUE(Shown(menu->m_MainMenuPanel));
    EXPECT_FALSE(menu->goingToGame);
}

TEST_F(MenuTest, KeyKDoesNothingInTheMenuWhichHasNoRigToPause) {
    Run(1);
    Press(Key::K);
    Run(1);
    EXPECT_TRUE(Shown(menu->m_MainMenuPanel));
    EXPECT_FALSE(Shown(menu->m_LogoMark));
    EXPECT_FALSE(menu->m_PlayerIsDisabled);
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
}

TEST_F(MenuTest, MenuReachedWithGameTimeStoppedGetsItRunningAgain) {
    // A paused or failed level leaves the time scale at 0, and the loading screens here wait on
    // game time.
    world.clock().SetTimeScale(0);
    Run(1);
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
}

TEST_F(MenuTest, MissingPanelsAreReportedOnceAndTheMenuGoesOn) {
    // A second manager beside the fixture's own, with no field wired.
    GameObject& object = world.CreateObject("Bare");
    object.SetActive(false);
    auto& bare = object.AddComponent<GameManager>();
    object.SetActive(true);
    LogCapture log;
    Run(3);
    EXPECT_EQ(log.Count("Do not assigned the UI panels in Inspector!"), 1);
    // There is nothing to compare after these calls: the test passes if neither they nor the waits
    // they begin, run out by the 5 s below, touch a missing panel.
    bare.OnPressed_Play();
    bare.On_Level1();
    RunSeconds(5);
}

TEST_F(MenuTest, MuteChosenInALevelShowsOnBothSoundButtons) {
    // Set before the first frame, so the buttons must take their look from the setting and not
    // from a press.
    GlobalSettingInfo::Mute(true);
    Run(1);
    EXPECT_EQ(menu->m_SoundButton->state(), ButtonState::Pressed);
    EXPECT_EQ(menu->m_SoundButton2->state(), ButtonState::Pressed);
}

TEST(GlobalSettingInfo, FirstRunHasLevelOneAndTheSavedLevelIsReadEveryTime) {
    Prefs::Instance().OpenInMemory();
    GlobalSettingInfo::ResetForNewRun();
    EXPECT_EQ(GlobalSettingInfo::currentWave, 0);
    EXPECT_EQ(GlobalSettingInfo::Level(), 1);
    // Reading the level also writes it to currentWave, which was 0 until then.
    EXPECT_EQ(GlobalSettingInfo::currentWave, 1);
    // Written straight to the store, past the setter, to show that Level() keeps no copy of its
    // own.
    Prefs::Instance().SetInt("Keldrane", 4);
    EXPECT_EQ(GlobalSettingInfo::Level(), 4);
    GlobalSettingInfo::Level(6);
    EXPECT_EQ(Prefs::Instance().GetInt("Keldrane"), 6);
    EXPECT_EQ(GlobalSettingInfo::Sensor(), SensorType::Both);
    EXPECT_EQ(GlobalSettingInfo::UserSelected(), 1);
    EXPECT_FALSE(GlobalSettingInfo::Mute());
    Prefs::Instance().OpenInMemory();
}

TEST(GlobalSettingInfo, ASavedLevelBelowOneReadsAsOneAndIsReportedOnce) {
    // The last value is the lowest int. It is written as a subtraction because 2147483648 does not
    // fit an int, so its negative cannot be written directly.
    for (const int saved : {0, -3, -2147483647 - 1}) {
        SCOPED_TRACE(saved);
        Prefs::Instance().OpenInMemory();
        GlobalSettingInfo::ResetForNewRun();
        Prefs::Instance().SetInt("Keldrane", saved);
        LogCapture log;
        EXPECT_EQ(GlobalSettingInfo::Level(), 1);
        EXPECT_EQ(GlobalSettingInfo::Level(), 1);
        // Two reads, one line. The store and the settings are reset in each round, so the report
        // is due again for each value.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find("below 1"), std::string::npos) << log.lines()[0].text;
    }
    Prefs::Instance().OpenInMemory();
}

}  // namespace
