#pragma once

// The options screen, reached from the main menu and from the pause panel: aim sensitivity,
// invert pitch, effects and music volume, full screen, graphics, vibration and the control mode.
// Every change applies at once and is kept (GameOptions); the control mode is the game state's
// choice and, like the mute switch, lasts for the run only.
//
// The behaviour sits on an object that stays active in every scene, so it also applies the
// settings (heard from Settings) as scenes come and go: to the rig's aim, the keys, the sound, the
// window and what is drawn; the aim again when a new rig comes or the screen changes size.
// An opener button (OptionsOpener) opens `panel` and hides the screen it was on; BACK, Escape
// or the pad's B hide the panel and bring that screen back. KEYS opens `keysPanel`, where a
// click on an action's key button waits for the next key (Escape leaves it as it was).

#include "game_flow/game_options.h"
#include "game_flow/settings.h"

#include "platform/core/behaviour.h"
#include "platform/input/key_bindings.h"

#include <string>

#include <optional>
#include <vector>

namespace engine {
class Button;
class Label;
class RigCamera;
class Slider;
}  // namespace engine

namespace game {

class OptionsScreen : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Slider> sensitivitySlider;
    engine::Ref<engine::Label> sensitivityValue;
    engine::Ref<engine::Button> invertButton;
    engine::Ref<engine::Button> motionButton;
    engine::Ref<engine::Slider> volumeSlider;
    engine::Ref<engine::Label> volumeValue;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Label> musicValue;
    engine::Ref<engine::Button> fullscreenButton;
    engine::Ref<engine::Button> vibrationButton;
    engine::Ref<engine::Button> graphicsButton;
    engine::Ref<engine::Label> graphicsLine;
    // The keys panel's help line; after a swap it says which keys changed hands.
    engine::Ref<engine::Label> keysLine;
    engine::Ref<engine::Button> tiltButton;
    engine::Ref<engine::Button> swipeButton;
    engine::Ref<engine::Label> modeLine;
    engine::Ref<engine::GameObject> keysPanel;
    // The gameplay panel, opened from the options: the difficulty.
    engine::Ref<engine::GameObject> gameplayPanel;
    engine::Ref<engine::Button> difficultyButton;
    engine::Ref<engine::Label> difficultyLine;
    engine::Ref<engine::Button> aimAssistButton;
    engine::Ref<engine::Button> autoFireButton;
    engine::Ref<engine::Button> markerColoursButton;
    engine::Ref<engine::Button> largerTextButton;
    // One per action, in the order of engine::Action.
    std::vector<engine::Ref<engine::Button>> keyButtons;

    static inline engine::Ref<OptionsScreen> instance;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    // Whether the panel shows (the managers leave Escape to it then).
    static bool Showing();

    // Shows the panel over `from`, which hides until the panel closes.
    void Show(engine::GameObject* from);
    void OnPressed_OptionsBack();
    void Sensitivity_Less() {
        SetSensitivity(options().aimSensitivity - GameOptions::kSensitivityStep);
    }
    void Sensitivity_More() {
        SetSensitivity(options().aimSensitivity + GameOptions::kSensitivityStep);
    }
    void Toggle_InvertPitch();
    void Toggle_ReduceMotion();
    void Volume_Less() { SetVolume(options().effectsVolume - GameOptions::kVolumeStep); }
    void Volume_More() { SetVolume(options().effectsVolume + GameOptions::kVolumeStep); }
    void Music_Less() { SetMusicVolume(options().musicVolume - GameOptions::kVolumeStep); }
    void Music_More() { SetMusicVolume(options().musicVolume + GameOptions::kVolumeStep); }
    void Toggle_Fullscreen();
    void Toggle_Vibration();
    void Next_Graphics();
    void Select_Tilt();
    void Select_Swipe();
    void OnPressed_Keys();
    void OnPressed_Gameplay();
    void OnPressed_GameplayBack();
    void Next_Difficulty();
    void Next_AimAssist();
    void Toggle_AutoFire();
    void Next_MarkerColours();
    void Toggle_LargerText();
    void OnPressed_KeysBack();
    void Keys_Defaults();
    void Rebind_AimLeft() { Listen(engine::Action::AimLeft); }
    void Rebind_AimRight() { Listen(engine::Action::AimRight); }
    void Rebind_AimUp() { Listen(engine::Action::AimUp); }
    void Rebind_AimDown() { Listen(engine::Action::AimDown); }
    void Rebind_Fire() { Listen(engine::Action::Fire); }
    void Rebind_Gun1() { Listen(engine::Action::Gun1); }
    void Rebind_Gun2() { Listen(engine::Action::Gun2); }
    void Rebind_Pause() { Listen(engine::Action::Pause); }
    void Rebind_Sight() { Listen(engine::Action::Sight); }
    // The next key pressed goes to `action`.
    void Listen(engine::Action action);

    const GameOptions& options() const;
    void SetSensitivity(float degreesPerWidth);
    void SetVolume(float volume);
    void SetMusicVolume(float volume);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Change(const GameOptions& changed);
    // Shows `sub` (the keys or the gameplay panel) in place of the options panel, or back.
    void OpenSubPanel(const engine::Ref<engine::GameObject>& sub);
    void CloseSubPanel(const engine::Ref<engine::GameObject>& sub);
    // Puts the settings into the world: aim, keys, sound, window, drawing, difficulty.
    void Apply(const GameOptions& options);
    // The aim is counted against the screen's height, so it follows the screen and the rig; the
    // rig's view kick goes with it.
    void ApplyAim(const GameOptions& options);
    void ShowValues();
    // Pointer or touch held on a slider sets it.
    void FollowSliders();
    engine::RigCamera* Rig();
    // While an action waits for its key: the key pressed this frame takes it.
    void TakeKey();

    Settings::Listening applying_;
    engine::Ref<engine::GameObject> from_;
    engine::Ref<engine::RigCamera> rig_;
    std::uint64_t nextRigSearch_ = 0;
    engine::Ref<engine::RigCamera> aimedRig_;
    engine::Screen aimedScreen_{};
    int appliedFullscreen_ = -1;  // -1 until the window has been set once
    std::optional<engine::Action> listening_;
    std::string keysHelp_;
};

}  // namespace game
