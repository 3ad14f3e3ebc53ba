#pragma once

// The menu manager: runs the menu scene. Main menu over a full-screen background, the level
// select, the quit confirmation, the sound toggle, the control mode, the links, and the briefing
// of the chosen level, which starts the level scene by itself after 7 seconds. Escape steps back
// through the screens. The 4-second screen changes go through the loading screen.

#include "game_flow/manager_base.h"

namespace game {

class GameManager : public ManagerBase {
public:
    // A briefing left alone starts its mission after this many seconds.
    static constexpr float kAutoStartSeconds = 7.0f;

    float timeTemp = 0;
    bool goingToGame = false;
    engine::Ref<engine::GameObject> loadingPanel;
    // Address of the privacy-policy page (a setting, read from scenes/links.json when empty).
    std::string privacyUrl;

    static inline engine::Ref<GameManager> instance;

    GameManager();

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    void On_PlayToStory() override;
    void OnPressed_BackToMainMenuFromShop() override;
    void On_Replay() override;
    void On_Start() override;
    void OnFromSelectToBrief() override;
    void PrivacyBtn();
    void OnPressed_Shop() {}

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void SwitchRadar(bool on) override;

private:
    // The level chosen on the level select; only the level choice sets it.
    using ManagerBase::currentWave;

    // In a web page, which the browser's own means leave, the main menu has no QUIT.
    void HideQuitButton();
    engine::Sequence AfterPlayToStory();
    engine::Sequence AfterBackToMainMenu();
    engine::Sequence AfterFromSelectToBrief();
    // Opens the loading screen, naming `mission` (0: none).
    void ShowLoading(int mission);
};

}  // namespace game
