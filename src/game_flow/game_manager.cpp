/*
 * Drives the menu scene by swapping panels in two steps. A handler puts up the loading panel,
 * starts a sequence and closes the old panels at once; 4 seconds later the sequence closes the
 * loading panel and opens the next screen. The briefing sequence also sets timeTemp and
 * goingToGame, which OnFrame checks against the game clock to start the level through On_Start.
 * The sequences that lead back to the level select and the main menu clear both again, so that no
 * countdown is left over.
 */
#include "game_flow/game_manager.h"

#include "game_flow/loading_screen.h"

#include "mission/global_setting_info.h"
#include "support/radar_system.h"

#include "platform/base/log.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/files/browser_page.h"
#include "platform/files/url_opener.h"
#include "platform/fps/time_utility.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

#include <algorithm>

namespace game {

using namespace engine;

// Runs after the base's own initialisers, so these values replace false, 1000 and "4Gatlinggun".
GameManager::GameManager() {
    OnGoingCleard = true;
    AmmoIncluded = 999;
    InventroyName.clear();
}

void GameManager::Describe(Fields& f) {
    ManagerBase::Describe(f);
    GUNNER_FIELD(f, timeTemp);
    GUNNER_FIELD(f, goingToGame);
    GUNNER_FIELD(f, loadingPanel);
    GUNNER_FIELD(f, privacyUrl);
}

void GameManager::DescribeMethods(MethodTable& m) {
    ManagerBase::DescribeMethods(m);
    m.Add("PrivacyBtn", &GameManager::PrivacyBtn);
    m.Add("OnPressed_Shop", &GameManager::OnPressed_Shop);
}

void GameManager::OnCreate() {
    instance = this;
    Publish(Scene::Menu);
    ReadLinkSettings(&privacyUrl);
}

// Does nothing without a quit button. Without an options button it still hides QUIT but widens
// nothing.
void GameManager::HideQuitButton() {
    GameObject* quit = world().Find("QuitButton");
    GameObject* options = world().Find("OptionsButton");
    if (!quit) {
        return;
    }
    quit->SetActive(false);
    Button* shared = options ? options->GetComponent<Button>() : nullptr;
    const Button* gone = quit->GetComponent<Button>();
    if (shared && gone) {
        // OPTIONS takes the whole row the two shared.
        const float left =
            std::min(shared->offset.x - shared->size.x / 2, gone->offset.x - gone->size.x / 2);
        // offset.x counts as a button's centre. With centres at -100 and 100 and both 180 wide,
        // the row runs from -190 to 190, so OPTIONS ends up centred on 0 and 380 wide.
        const float right =
            std::max(shared->offset.x + shared->size.x / 2, gone->offset.x + gone->size.x / 2);
        shared->offset.x = (left + right) / 2;
        shared->size.x = right - left;
    }
}

void GameManager::OnStart() {
    GlobalSettingInfo::currentGameState = GameState::mainmenu;
    ComputeScreenScale();
    if (!m_MainMenuPanel || !m_ConfirmQuitPanel || !m_ShopPanel) {
        // Only logged, the menu carries on: Open and Close test each panel before touching it.
        Log::Error("Do not assigned the UI panels in Inspector!");
    }
    if (m_MainMenuPanel && !m_MainMenuPanel->activeInHierarchy()) {
        m_MainMenuPanel->SetActive(true);
    }
    ShowBackground(m_MainMenuImageName);
    // A web page is left by the browser's own means; a game cannot close its tab.
    if constexpr (kInBrowser) {
        HideQuitButton();
    }
    if (!GlobalSettingInfo::LeadBoltAd()) {
        GlobalSettingInfo::LeadBoltAd(true);
    }
    // A level left paused or failed leaves game time stopped, and the menu has no rig to lift
    // that pause; its screen changes and the briefing's automatic start need running time.
    TimeUtility::SetTimeScale(world(), 1);
}

void GameManager::OnFrame() {
    MirrorMute(true);
    // Repeated every frame, so a change of the saved level reaches the buttons without any handler
    // having to refresh them.
    LockLevelButtons(GlobalSettingInfo::Level());
    if (world().keyBindings().Pressed(input(), Action::Pause)) {
        OnPressed_Pause();
    }
    if (BackPressed()) {
        if (GlobalSettingInfo::currentGameState == GameState::mainmenu && !kInBrowser) {
            OnPressed_Quit();
        }
        if (GlobalSettingInfo::currentGameState == GameState::levelselect) {
            OnPressed_BackToMainMenuFromShop();
        }
    }
    // The countdown to the level counts only with a briefing up, no pause and a level number of at
    // most 5.
    if (pause || currentWave > 5 || !goingToGame) {
        return;
    }
    if (gameTime() - timeTemp > kAutoStartSeconds) {
        On_Start();
    }
}

// Needs m_radar to be set; EnableControls and DisableControls test it before they call this.
void GameManager::SwitchRadar(bool on) {
    m_radar->SetEnabled(on);
}

void GameManager::ShowLoading(int mission) {
    if (LoadingScreen* screen =
            loadingPanel ? loadingPanel->GetComponent<LoadingScreen>() : nullptr) {
        // The words are set before the panel opens, so the title and tip of the previous loading
        // never flash up.
        screen->Prepare(mission);
    }
    Open(loadingPanel);
}

void GameManager::On_PlayToStory() {
    ShowLoading(0);
    StartSequence(AfterPlayToStory());
    CloseStoryScreens();
}

Sequence GameManager::AfterPlayToStory() {
    co_await Wait(4.0f);
    Close(loadingPanel);
    // The state changes only once the wait is over, together with the screen it stands for.
    GlobalSettingInfo::currentGameState = GameState::levelselect;
    Open(m_ShopPanel);
    Open(m_LogoMark);
    ShowBackground(m_MainMenuImageName);
    LockLevelButtons(GlobalSettingInfo::Level());
    timeTemp = 0;
    goingToGame = false;
}

void GameManager::OnPressed_BackToMainMenuFromShop() {
    ShowLoading(0);
    StartSequence(AfterBackToMainMenu());
    // Covers the level select as well as the briefing, since this can be reached from more than
    // one screen.
    Close(m_ShopPanel);
    Close(m_PausePanel);
    Close(m_ReplayPanel);
    Close(m_Typist);
    Close(m_StoryPanel);
    Close(m_NextPanel);
    Close(m_NextPanel2);
    Close(m_OnGamePanel);
    Close(m_LogoMark);
}

Sequence GameManager::AfterBackToMainMenu() {
    co_await Wait(4.0f);
    Close(loadingPanel);
    GlobalSettingInfo::IsPlaying(false);
    GlobalSettingInfo::currentGameState = GameState::mainmenu;
    ShowBackground(m_MainMenuImageName);
    Open(m_MainMenuPanel);
    timeTemp = 0;
    goingToGame = false;
}

void GameManager::OnFromSelectToBrief() {
    // currentWave must already hold the chosen level: it names the mission here and picks the
    // briefing text after the wait.
    ShowLoading(currentWave);
    Close(m_ShopPanel);
    StartSequence(AfterFromSelectToBrief());
}

Sequence GameManager::AfterFromSelectToBrief() {
    co_await Wait(4.0f);
    Close(loadingPanel);
    // Taken after the wait, so the 7 seconds count from the briefing's appearance. A press at 10 s
    // shows the briefing at 14 s and starts the level just after 21 s.
    timeTemp = gameTime();
    goingToGame = true;
    Open(m_StoryPanel);
    ClearBackground();
    Open(m_Typist);
    SetTypistText(BriefingText(currentWave));
}

void GameManager::On_Start() {
    GlobalSettingInfo::IsPlaying(true);
    // Level scenes are numbered like their levels, so level 3 is scene 3; scene 0 is the menu.
    world().scenes().Request(currentWave);
}

void GameManager::On_Replay() {
    // Stored in the global settings before the menu scene is asked for, as this object's
    // currentWave belongs to the scene being left.
    GlobalSettingInfo::UserSelected(currentWave);
    world().scenes().Request(0);
}

void GameManager::PrivacyBtn() {
    UrlOpener::Open(privacyUrl);
}

}  // namespace game
