#pragma once

// What the two scene managers share: the menu manager (GameManager, scene 0) and the mission
// manager (OnGameManager, the level scenes) have the same fields up to TipLabel and the same
// routines step for step. Where they differ, the routine is virtual and each manager's own
// version sits in its class:
//
//   routine                            GameManager (menu)               OnGameManager (level)
//   EnableControls / DisableControls   radar behaviour on/off           radar Show flag
//   On_PlayToStory                     loading screen, then level select at once
//   OnPressed_BackToMainMenuFromShop   loading screen, then main menu   loads scene 0
//   On_Replay                          loads scene 0                    loads scene currentWave
//   On_Start                           loads scene currentWave          logs, loads the next level
//   OnFromSelectToBrief                loading screen, then briefing    at once, "LevelN" prefix

#include "mission/mission_state.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Button;
class Sprite;
class TextureWidget;
class PlayerEventHub;
class Inventory;
class RigCamera;
class RigInput;
class TouchController;
}  // namespace engine

namespace game {

class RadarSystem;

class ManagerBase : public MissionState {
public:
    std::vector<engine::Ref<engine::GameObject>> Wave;
    engine::Ref<engine::GameObject> Player;
    std::int32_t currentWave = 1;
    float currentWaveStartTime = 0;
    float waveClearedTime = 0;
    float bonusPoints = 0;
    bool waveCleared = false;
    engine::AssetRef<engine::Texture> healthbarHat;
    engine::AssetRef<engine::Texture> healthbarBG;
    engine::Ref<engine::GameObject> m_MainMenuPanel;
    engine::Ref<engine::GameObject> m_ShopPanel;
    engine::Ref<engine::GameObject> m_OnGamePanel;
    engine::Ref<engine::GameObject> m_ConfirmQuitPanel;
    engine::Ref<engine::GameObject> m_PausePanel;
    std::vector<engine::Ref<engine::GameObject>> m_QuitPanelObjects;
    engine::Ref<engine::Label> m_LabelAmmo;
    engine::Ref<engine::TextureWidget> m_ScreenImage;
    engine::Ref<engine::GameObject> m_LogoMark;
    engine::Ref<engine::GameObject> m_CompleteWavePanel;
    engine::Ref<engine::GameObject> m_FailedPanel;
    engine::Ref<engine::GameObject> m_NextPanel;
    engine::Ref<engine::GameObject> m_NextPanel2;
    engine::Ref<engine::GameObject> m_ReplayPanel;
    engine::Ref<engine::GameObject> m_StoryPanel;
    engine::Ref<engine::GameObject> m_Typist;
    std::string m_MainMenuImageName = "mainmenuscreen";
    std::string m_ShopPanelImagName = "shopscreen";
    std::string urlMore;
    std::string urlRate;
    bool m_TimePassed = false;
    bool m_removedTAScript = false;
    engine::Ref<engine::PlayerEventHub> m_Player;
    bool doingPlayButton = false;
    engine::Ref<engine::Inventory> inventory;
    bool mute = false;
    bool pause = false;
    bool OnGoingCleard = false;
    bool dead = false;
    std::string InventroyName = "4Gatlinggun";
    std::int32_t AmmoIncluded = 1000;
    engine::Ref<RadarSystem> m_radar;
    engine::Ref<engine::TouchController> tc;
    engine::Ref<engine::RigCamera> m_Camera;
    engine::Ref<engine::RigInput> m_Inputer;
    engine::Ref<engine::GameObject> m_crosshair;
    bool m_PlayerIsDisabled = false;
    float fxscale = 1;
    float fyscale = 1;
    bool m_PlayerIsDead = false;
    engine::Ref<engine::Button> m_SoundButton;
    engine::Ref<engine::Button> m_SoundButton2;
    std::vector<engine::Ref<engine::Button>> levels;
    std::vector<std::string> texts;
    engine::Ref<engine::Label> healthLabel;
    engine::Ref<engine::Sprite> briefTitle;
    engine::Ref<engine::Sprite> briefTitle2;
    engine::Ref<engine::Label> briefLabel2;
    bool ammo = false;
    std::vector<engine::Ref<engine::Label>> scoreLabels;
    std::vector<engine::Ref<engine::Label>> killLabels;
    std::vector<engine::Ref<engine::Label>> ammoLabels;
    std::vector<engine::Ref<engine::Label>> timeLabels;
    std::vector<engine::Ref<engine::Label>> levelLabels;
    // Told "OnResultShown" as soon as a result panel's labels are filled, to add their own.
    std::vector<engine::Ref<engine::GameObject>> resultReaders;
    std::int32_t totalEnemyCount = 0;
    std::int32_t enemiesCount = 0;
    float elapsedTime = 0;
    engine::Ref<engine::GameObject> TipLabel;

    ManagerBase();

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    bool Paused() const override { return pause; }
    bool PlayerIsDead() const override { return m_PlayerIsDead; }
    engine::GameObject* PlayerObject() const override { return Player.get(); }
    const engine::AssetRef<engine::Texture>& HealthBarCap() const override { return healthbarHat; }
    const engine::AssetRef<engine::Texture>& HealthBarBackground() const override {
        return healthbarBG;
    }

    // Button handlers, the same in both managers. Those that address the player rig do nothing
    // in a scene without one (the menu).
    void OnPressed_Pause();
    void On_Resume();
    void OnPressed_Sound();
    void OnPressed_GameStart();
    void WaveCome(int n);
    void SupplyAmmo();
    void replenishHealth();
    void Eliminate();
    void OnAllWavesClear() {}
    void OnPressed_BackTo() {}
    void OnPressed_Buy() {}
    void OnPressed_Replenish() {}
    void On_Next();
    void OnPressed_Next();
    void OnPressed_Play();
    void OnPressed_Quit();
    void OnPressed_ConfirmYes();
    void OnPressed_ConfirmNo();
    void OnPressed_More();
    void OnPressed_Rate();
    void On_SelectTilt();
    void On_SelectSwipe();
    void On_Level1();
    void On_Level2() { ChooseLockedLevel(2); }
    void On_Level3() { ChooseLockedLevel(3); }
    void On_Level4() { ChooseLockedLevel(4); }
    void On_Level5() { ChooseLockedLevel(5); }

    // Button handlers each manager has in its own way (see the table above).
    virtual void On_PlayToStory() = 0;
    virtual void OnPressed_BackToMainMenuFromShop() = 0;
    virtual void On_Replay() = 0;
    virtual void On_Start() = 0;
    virtual void OnFromSelectToBrief() = 0;

    // The failure sequence (public, as the level's frame step and scene data may start it).
    engine::Sequence OnFailed();

protected:
    // The level-cleared sequence.
    engine::Sequence OneWaveClear();
    engine::Sequence WaitOnGame(float t);

    void Open(const engine::Ref<engine::GameObject>& panel);
    void Close(const engine::Ref<engine::GameObject>& panel);
    virtual void EnableControls();
    virtual void DisableControls();
    // The radar switch inside Enable/DisableControls: its Show flag or the whole behaviour.
    virtual void SwitchRadar(bool on) = 0;

    // Escape (the phone's back key) or the pad's B went down, and no options screen takes it.
    bool BackPressed() const;
    // Buttons of the levels above `savedLevel` take the Disabled look.
    void LockLevelButtons(int savedLevel);
    // The sound buttons' look and the listener's volume follow the global mute flag.
    void MirrorMute(bool bothButtons);
    void FillResultLabels();
    // The briefing text of a level, the first one for a number outside 1 to 5.
    const std::string& BriefingText(int level) const;
    void ShowBackground(const std::string& textureName);
    void ClearBackground();
    // The score shown on the result panels.
    float CurrentScore() const;

    void OnEnable() override { EnableControls(); }
    void OnDisable() override { DisableControls(); }

    // Fills urlMore and urlRate (and `privacy`, when given), where the scene left them
    // empty, from scenes/links.json.
    void ReadLinkSettings(std::string* privacy = nullptr);
    // fxscale and fyscale from the screen size against the 800 x 480 layout.
    void ComputeScreenScale();
    // The text of the label on m_Typist.
    void SetTypistText(const std::string& text);
    // Main menu, briefing, result and next-briefing screens all closed.
    void CloseStoryScreens();
    // A sound button's look and the listener's volume for the mute flag.
    void ShowMuted(const engine::Ref<engine::Button>& button, bool muted);

private:
    void ChooseLockedLevel(int level);
};

}  // namespace game
