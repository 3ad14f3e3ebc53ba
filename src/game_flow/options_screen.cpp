/*
 * Shows the player's options, edits them and applies them to the running game. A handler copies
 * the current GameOptions, alters one field and hands the copy to Settings; the listener
 * registered in OnCreate applies the result to the rig, sound, drawing and keys, and refreshes the
 * controls if the screen shows. OnFrame watches for a new rig or screen size, and while a panel is
 * open it gives the input to key capture, then to closing, then to the sliders.
 */
#include "game_flow/options_screen.h"

#include "game_flow/control_mode_marks.h"

#include "mission/global_setting_info.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/view_kick.h"
#include "platform/render/draw_detail.h"
#include "platform/render/presentation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

namespace game {

namespace {

constexpr std::uint64_t kRigSearchInterval = 30;  // ticks between looks for a rig

// What a graphics quality means for drawing: the share of particles, the cells of the sea and the
// resolution scale of the scene, where 1 is full.
struct Detail {
    float particles;
    int seaCells;
    float sceneScale;
};

Detail DetailOf(GraphicsQuality quality) {
    switch (quality) {
        case GraphicsQuality::Low:
            return {0.35f, 16, 0.6f};
        case GraphicsQuality::Medium:
            return {0.7f, 32, 0.8f};
        case GraphicsQuality::High:
        // High and Auto both leave the switch and take the full detail below; Auto differs only in
        // how Apply treats the scale afterwards.
        case GraphicsQuality::Auto:
            break;
    }
    return {1.0f, DrawDetail::kFullSeaCells, 1.0f};
}

// The chosen button of a pair shows in gold; a pressed or dimmed look would read as switched off.
void SetText(const Ref<Button>& button, const std::string& text) {
    // Skips a control the scene leaves unset and text that is already right, so ShowValues can
    // rewrite the whole screen after a small change.
    if (button && button->text != text) {
        button->text = text;
    }
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label && label->text != text) {
        label->text = text;
    }
}

// "1" for Alpha1, "-" for no key.
std::string ShownKeyName(Key key) {
    if (key == Key::Unknown) {
        return "-";
    }
    const std::string name(KeyName(key));
    // Searching from position 0 tests only the start of the name: "Alpha1" loses its first five
    // letters and becomes "1", other names pass whole.
    return name.rfind("Alpha", 0) == 0 ? name.substr(5) : name;
}

// As the keys panel names the action.
std::string ActionCaption(Action action) {
    switch (action) {
        case Action::AimLeft:
            return "AIM LEFT";
        case Action::AimRight:
            return "AIM RIGHT";
        case Action::AimUp:
            return "AIM UP";
        case Action::AimDown:
            return "AIM DOWN";
        case Action::Fire:
            return "FIRE";
        case Action::Gun1:
            return "GUN 1";
        case Action::Gun2:
            return "GUN 2";
        case Action::Sight:
            return "SIGHT";
        case Action::Pause:
        case Action::Count:
            break;
    }
    return "PAUSE";
}

float StepOf(float value, float step) {
    return std::round(value / step) * step;
}

}  // namespace

void OptionsScreen::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, panel);
    GUNNER_FIELD(f, sensitivitySlider);
    GUNNER_FIELD(f, sensitivityValue);
    GUNNER_FIELD(f, invertButton);
    GUNNER_FIELD(f, motionButton);
    GUNNER_FIELD(f, volumeSlider);
    GUNNER_FIELD(f, volumeValue);
    GUNNER_FIELD(f, musicSlider);
    GUNNER_FIELD(f, musicValue);
    GUNNER_FIELD(f, fullscreenButton);
    GUNNER_FIELD(f, vibrationButton);
    GUNNER_FIELD(f, graphicsButton);
    GUNNER_FIELD(f, graphicsLine);
    GUNNER_FIELD(f, keysLine);
    GUNNER_FIELD(f, tiltButton);
    GUNNER_FIELD(f, swipeButton);
    GUNNER_FIELD(f, modeLine);
    GUNNER_FIELD(f, keysPanel);
    GUNNER_FIELD(f, gameplayPanel);
    GUNNER_FIELD(f, difficultyButton);
    GUNNER_FIELD(f, difficultyLine);
    GUNNER_FIELD(f, aimAssistButton);
    GUNNER_FIELD(f, autoFireButton);
    GUNNER_FIELD(f, markerColoursButton);
    GUNNER_FIELD(f, largerTextButton);
    // The order matters: ShowValues takes the index of a button as its Action, so entry i must be
    // the button of action i.
    GUNNER_FIELD(f, keyButtons);
}

// Ties each handler to the name it can be called by; a new handler needs its own entry here, and a
// renamed one must be renamed wherever the name is used.
void OptionsScreen::DescribeMethods(MethodTable& m) {
    m.Add("OnPressed_OptionsBack", &OptionsScreen::OnPressed_OptionsBack);
    m.Add("Sensitivity_Less", &OptionsScreen::Sensitivity_Less);
    m.Add("Sensitivity_More", &OptionsScreen::Sensitivity_More);
    m.Add("Toggle_InvertPitch", &OptionsScreen::Toggle_InvertPitch);
    m.Add("Toggle_ReduceMotion", &OptionsScreen::Toggle_ReduceMotion);
    m.Add("Volume_Less", &OptionsScreen::Volume_Less);
    m.Add("Volume_More", &OptionsScreen::Volume_More);
    m.Add("Music_Less", &OptionsScreen::Music_Less);
    m.Add("Music_More", &OptionsScreen::Music_More);
    m.Add("Toggle_Fullscreen", &OptionsScreen::Toggle_Fullscreen);
    m.Add("Toggle_Vibration", &OptionsScreen::Toggle_Vibration);
    m.Add("Next_Graphics", &OptionsScreen::Next_Graphics);
    m.Add("Select_Tilt", &OptionsScreen::Select_Tilt);
    m.Add("Select_Swipe", &OptionsScreen::Select_Swipe);
    m.Add("OnPressed_Keys", &OptionsScreen::OnPressed_Keys);
    m.Add("OnPressed_KeysBack", &OptionsScreen::OnPressed_KeysBack);
    m.Add("OnPressed_Gameplay", &OptionsScreen::OnPressed_Gameplay);
    m.Add("OnPressed_GameplayBack", &OptionsScreen::OnPressed_GameplayBack);
    m.Add("Next_Difficulty", &OptionsScreen::Next_Difficulty);
    m.Add("Next_AimAssist", &OptionsScreen::Next_AimAssist);
    m.Add("Toggle_AutoFire", &OptionsScreen::Toggle_AutoFire);
    m.Add("Next_MarkerColours", &OptionsScreen::Next_MarkerColours);
    m.Add("Toggle_LargerText", &OptionsScreen::Toggle_LargerText);
    m.Add("Keys_Defaults", &OptionsScreen::Keys_Defaults);
    m.Add("Rebind_AimLeft", &OptionsScreen::Rebind_AimLeft);
    m.Add("Rebind_AimRight", &OptionsScreen::Rebind_AimRight);
    m.Add("Rebind_AimUp", &OptionsScreen::Rebind_AimUp);
    m.Add("Rebind_AimDown", &OptionsScreen::Rebind_AimDown);
    m.Add("Rebind_Fire", &OptionsScreen::Rebind_Fire);
    m.Add("Rebind_Gun1", &OptionsScreen::Rebind_Gun1);
    m.Add("Rebind_Gun2", &OptionsScreen::Rebind_Gun2);
    m.Add("Rebind_Pause", &OptionsScreen::Rebind_Pause);
    m.Add("Rebind_Sight", &OptionsScreen::Rebind_Sight);
}

// Opening a sub-panel hides the main one, so all three are tested; otherwise the screen would
// count as closed while the keys or gameplay panel is up.
bool OptionsScreen::Showing() {
    const auto shown = [](const Ref<GameObject>& p) { return p && p->activeInHierarchy(); };
    return instance &&
           (shown(instance->panel) || shown(instance->keysPanel) || shown(instance->gameplayPanel));
}

const GameOptions& OptionsScreen::options() const {
    // Refers to the settings in force. The handlers take a copy, so nothing changes until that
    // copy goes through Change.
    return Settings::Of(world()).options();
}

void OptionsScreen::OnCreate() {
    instance = Ref<OptionsScreen>(this);
    // The panel shows the values when it opens; while it shows, each change.
    applying_ = Settings::Of(world()).Listen([this](const GameOptions& o) {
        Apply(o);
        if (Showing()) {
            ShowValues();
        }
    });
    if (panel) {
        panel->SetActive(false);
    }
    if (keysPanel) {
        keysPanel->SetActive(false);
    }
    if (gameplayPanel) {
        gameplayPanel->SetActive(false);
    }
}

void OptionsScreen::Show(GameObject* from) {
    // A second call while open is refused, since it would overwrite from_ and the first screen
    // would not come back.
    if (!panel || Showing()) {
        return;
    }
    from_ = Ref<GameObject>(from);
    if (from) {
        from->SetActive(false);
    }
    panel->SetActive(true);
    ShowValues();
}

void OptionsScreen::OnPressed_OptionsBack() {
    if (!Showing()) {
        return;
    }
    // Drops a rebinding still waiting for its key; otherwise it would take the first key pressed
    // the next time the screen opens.
    listening_.reset();
    panel->SetActive(false);
    if (keysPanel) {
        keysPanel->SetActive(false);
    }
    if (gameplayPanel) {
        gameplayPanel->SetActive(false);
    }
    if (from_) {
        from_->SetActive(true);
    }
    from_ = {};
}

void OptionsScreen::Change(const GameOptions& changed) {
    Settings::Of(world()).Change(changed);
}

void OptionsScreen::SetSensitivity(float degreesPerWidth) {
    GameOptions o = options();
    // Rounds first and clamps second, so the result stays within the limits even if a limit is not
    // a whole number of steps.
    o.aimSensitivity = std::clamp(StepOf(degreesPerWidth, GameOptions::kSensitivityStep),
                                  GameOptions::kMinSensitivity, GameOptions::kMaxSensitivity);
    Change(o);
}

void OptionsScreen::SetVolume(float volume) {
    GameOptions o = options();
    // Volumes are shares from 0 to 1, rounded to a step and then held between the ends.
    o.effectsVolume = std::clamp(StepOf(volume, GameOptions::kVolumeStep), 0.0f, 1.0f);
    Change(o);
}

void OptionsScreen::SetMusicVolume(float volume) {
    GameOptions o = options();
    o.musicVolume = std::clamp(StepOf(volume, GameOptions::kVolumeStep), 0.0f, 1.0f);
    Change(o);
}

void OptionsScreen::Toggle_InvertPitch() {
    GameOptions o = options();
    o.invertPitch = !o.invertPitch;
    Change(o);
}

void OptionsScreen::Toggle_ReduceMotion() {
    GameOptions o = options();
    o.reduceMotion = !o.reduceMotion;
    Change(o);
}

void OptionsScreen::Toggle_Fullscreen() {
    GameOptions o = options();
    o.fullscreen = !o.fullscreen;
    Change(o);
}

void OptionsScreen::Toggle_Vibration() {
    GameOptions o = options();
    o.vibration = !o.vibration;
    Change(o);
}

void OptionsScreen::Next_Graphics() {
    GameOptions o = options();
    // Steps through the qualities by number, 3 going back to 0, so the enumerators must run from 0
    // to 3 without gaps. A fifth quality needs a new divisor here.
    o.graphics = static_cast<GraphicsQuality>((static_cast<int>(o.graphics) + 1) % 4);
    Change(o);
}

void OptionsScreen::Select_Tilt() {
    GlobalSettingInfo::Sensor(SensorType::Tilt);
    // The control mode is not part of GameOptions and does not go through Change, so the texts and
    // marks are refreshed here.
    ShowValues();
}

void OptionsScreen::Select_Swipe() {
    GlobalSettingInfo::Sensor(SensorType::Swipe);
    ShowValues();
}

void OptionsScreen::OpenSubPanel(const Ref<GameObject>& sub) {
    // Needs both panels, because hiding the main one without a sub-panel to show would leave the
    // screen empty. from_ is left alone for the later way back.
    if (sub && panel) {
        panel->SetActive(false);
        sub->SetActive(true);
        ShowValues();
    }
}

void OptionsScreen::CloseSubPanel(const Ref<GameObject>& sub) {
    // A call for a sub-panel that is not up is ignored; it would otherwise bring up the main panel
    // on a closed screen.
    if (sub && panel && sub->activeInHierarchy()) {
        sub->SetActive(false);
        panel->SetActive(true);
        ShowValues();
    }
}

void OptionsScreen::OnPressed_Keys() {
    if (keysLine) {
        // The first opening saves the label's own text as the help; each opening then puts it back
        // over a "moved to" message left by TakeKey.
        if (keysHelp_.empty()) {
            keysHelp_ = keysLine->text;
        }
        keysLine->text = keysHelp_;
    }
    OpenSubPanel(keysPanel);
}

void OptionsScreen::OnPressed_KeysBack() {
    // Leaving the panel gives up a rebinding that still waits for a key.
    listening_.reset();
    CloseSubPanel(keysPanel);
}

void OptionsScreen::OnPressed_Gameplay() {
    OpenSubPanel(gameplayPanel);
}

void OptionsScreen::OnPressed_GameplayBack() {
    CloseSubPanel(gameplayPanel);
}

void OptionsScreen::Next_Difficulty() {
    GameOptions o = options();
    // Three difficulties in a circle: 0, 1, 2 and back to 0.
    o.difficulty = static_cast<Difficulty>((static_cast<int>(o.difficulty) + 1) % 3);
    Change(o);
}

void OptionsScreen::Next_AimAssist() {
    GameOptions o = options();
    // Four levels in a circle, 3 going back to 0.
    o.aimAssist = static_cast<AimAssistLevel>((static_cast<int>(o.aimAssist) + 1) % 4);
    Change(o);
}

void OptionsScreen::Toggle_AutoFire() {
    GameOptions o = options();
    o.autoFire = !o.autoFire;
    Change(o);
}

void OptionsScreen::Toggle_LargerText() {
    GameOptions o = options();
    o.largerText = !o.largerText;
    Change(o);
}

void OptionsScreen::Next_MarkerColours() {
    GameOptions o = options();
    // With two palettes, adding 1 modulo 2 simply switches between them.
    o.markerColours = static_cast<MarkerColours>((static_cast<int>(o.markerColours) + 1) % 2);
    Change(o);
}

void OptionsScreen::Keys_Defaults() {
    listening_.reset();
    GameOptions o = options();
    // Replaces the whole set of bindings, so no swapped key from earlier is left over.
    o.keys = KeyBindings();
    Change(o);
    // Takes "PRESS A KEY" off its button whether or not the bindings changed.
    ShowValues();
}

void OptionsScreen::Listen(Action action) {
    // One action listens at a time; choosing another replaces it. OnFrame passes the input to
    // TakeKey until a key goes down.
    listening_ = action;
    ShowValues();
}

// Gives the listening action the first key that went down this frame. Keys are tried in enum
// order, so of two pressed together the lower number wins; with none pressed the listening goes
// on. Call it only while listening_ holds an action.
void OptionsScreen::TakeKey() {
    const Input& in = input();
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        const auto key = static_cast<Key>(k);
        if (!in.GetKeyDown(key)) {
            continue;
        }
        // Copied out first, because the reset below empties listening_.
        const Action action = *listening_;
        listening_.reset();
        // Escape always steps back; F11 and Alt always work the window.
        if (key != Key::Escape && key != Key::F11 && key != Key::LeftAlt) {
            GameOptions o = options();
            // Read before Swap, which gives the action its new key; the message needs the old one.
            const Key old = o.keys.KeyOf(action);
            // Swap returns the action that held the key, which takes over the old key: with Fire
            // on Space and Pause on P, putting Fire on P leaves Pause on Space. It runs in the
            // initialiser, so the binding changes even without a keysLine to report it.
            if (const std::optional<Action> other = o.keys.Swap(action, key); other && keysLine) {
                // Saves the help text before the message overwrites it, in case OnPressed_Keys has
                // not done so yet.
                if (keysHelp_.empty()) {
                    keysHelp_ = keysLine->text;
                }
                keysLine->text = ShownKeyName(key) + " moved to " + ActionCaption(action) + "; " +
                                 ActionCaption(*other) + " now has " + ShownKeyName(old) + ".";
            }
            Change(o);
        }
        ShowValues();
        return;
    }
}

RigCamera* OptionsScreen::Rig() {
    // While no rig is known, the search through the world runs at most once in 30 ticks: after a
    // miss at tick 100 the next look comes at 130. Callers must expect null.
    if (!rig_ && clock().tickCount() >= nextRigSearch_) {
        nextRigSearch_ = clock().tickCount() + kRigSearchInterval;
        rig_ = Ref<RigCamera>(world().FindObjectOfType<RigCamera>());
    }
    return rig_.get();
}

void OptionsScreen::ApplyAim(const GameOptions& options) {
    RigCamera* rig = Rig();
    const Screen screen = world().screen();
    // Noted even when there is no rig, so OnFrame calls again only once the rig or the screen
    // differs from what was last seen.
    aimedRig_ = Ref<RigCamera>(rig);
    aimedScreen_ = screen;
    if (rig) {
        // The rig counts a drag against the screen's height; the setting against its width.
        const float perHeight = options.aimSensitivity * static_cast<float>(screen.height) /
                                static_cast<float>(std::max(screen.width, 1));
        rig->dragSensitivity = perHeight;
        rig->swipeSensitivity = perHeight;
        rig->invertPitch = options.invertPitch;
        // The pad gets the setting as it stands, since its speed does not depend on the shape of
        // the screen.
        rig->padSpeed = options.aimSensitivity;
        if (ViewKick* kick = rig->object().GetComponentInChildren<ViewKick>(true)) {
            kick->reduced = options.reduceMotion;
        }
    }
}

// Runs for a change of whichever option and sets them all again, so a step added here must bear
// repeating or be guarded as fullscreen is.
void OptionsScreen::Apply(const GameOptions& options) {
    World& w = world();
    ApplyAim(options);
    w.keyBindings() = options.keys;
    DifficultyInPlay::Set(options.difficulty);
    if (AudioSystem* audio = AudioSystem::Find(w)) {
        audio->SetEffectsVolume(options.effectsVolume);
        audio->SetMusicVolume(options.musicVolume);
    }
    const Detail detail = DetailOf(options.graphics);
    DrawDetail& drawn = DrawDetail::Of(w);
    drawn.particleShare = detail.particles;
    drawn.seaCells = detail.seaCells;
    // AUTO starts at full resolution and then sets it itself.
    const bool wasAutomatic = drawn.automatic;
    drawn.automatic = options.graphics == GraphicsQuality::Auto;
    // Once AUTO is running its scale is left alone: if it has settled on 0.7, moving the volume
    // does not throw it back to 1. Going from LOW to AUTO starts at 1, and a fixed quality sets
    // its own scale.
    if (!drawn.automatic || !wasAutomatic) {
        drawn.sceneScale = detail.sceneScale;
    }
    const int fullscreen = options.fullscreen ? 1 : 0;
    // The window is touched only when the mode differs from the one last applied, not on each
    // change of another option.
    if (appliedFullscreen_ != fullscreen) {
        appliedFullscreen_ = fullscreen;
        SetFullscreen(w, options.fullscreen);
    }
}

void OptionsScreen::OnFrame() {
    // A new scene's rig and a resized screen take the aim settings as they come.
    const Screen screen = world().screen();
    // Rig() comes first so that it is called on each frame; this call also keeps the search for a
    // rig going while the screen is closed.
    if (Rig() != aimedRig_.get() || screen.width != aimedScreen_.width ||
        screen.height != aimedScreen_.height) {
        ApplyAim(options());
    }
    if (!Showing()) {
        return;
    }
    // While a key is awaited nothing else reads the input, so Escape cancels the rebinding and
    // does not close the panel as well.
    if (listening_) {
        TakeKey();
        return;
    }
    const Input& in = input();
    if (in.GetKeyDown(Key::Escape) || in.GetPadButtonDown(PadButton::B)) {
        // Steps back one level at a time: a sub-panel returns to the main panel, and only the main
        // panel returns to the screen before it.
        if (keysPanel && keysPanel->activeInHierarchy()) {
            OnPressed_KeysBack();
        } else if (gameplayPanel && gameplayPanel->activeInHierarchy()) {
            OnPressed_GameplayBack();
        } else {
            OnPressed_OptionsBack();
        }
        return;
    }
    FollowSliders();
}

void OptionsScreen::FollowSliders() {
    const Input& in = input();
    // Gathers the mouse and the fingers in one list, so the sliders follow either; a touch that
    // has ended no longer counts.
    std::vector<Vec2> held;
    if (in.GetMouseButton(0)) {
        held.push_back(in.pointerPosition());
    }
    for (const Touch& t : in.touches()) {
        if (t.phase != Touch::Phase::Ended) {
            held.push_back(t.position);
        }
    }
    for (Vec2 point : held) {
        if (sensitivitySlider && sensitivitySlider->ContainsPointer(point)) {
            const Rect r = sensitivitySlider->ScreenRect();
            // The pointer's place along the slider as a share: at x 150 on a slider 200 wide that
            // starts at 100, it is 50 / 200 = 0.25. The bound of 1 avoids dividing by a zero
            // width.
            const float t = (point.x - r.x) / std::max(r.width, 1.0f);
            // Turns the share into degrees between the two limits; SetSensitivity then rounds it,
            // so a drag moves in steps.
            SetSensitivity(Lerp(GameOptions::kMinSensitivity, GameOptions::kMaxSensitivity, t));
        }
        if (volumeSlider && volumeSlider->ContainsPointer(point)) {
            const Rect r = volumeSlider->ScreenRect();
            SetVolume((point.x - r.x) / std::max(r.width, 1.0f));
        }
        if (musicSlider && musicSlider->ContainsPointer(point)) {
            const Rect r = musicSlider->ScreenRect();
            SetMusicVolume((point.x - r.x) / std::max(r.width, 1.0f));
        }
    }
}

void OptionsScreen::ShowValues() {
    const GameOptions& o = options();
    if (sensitivitySlider) {
        // The reverse of the interpolation in FollowSliders: the lowest sensitivity gives 0 and
        // the highest 1.
        sensitivitySlider->value = (o.aimSensitivity - GameOptions::kMinSensitivity) /
                                   (GameOptions::kMaxSensitivity - GameOptions::kMinSensitivity);
    }
    SetText(sensitivityValue,
            std::to_string(static_cast<int>(std::lround(o.aimSensitivity))) + "\u00b0");
    SetText(invertButton, o.invertPitch ? "ON" : "OFF");
    SetText(motionButton, o.reduceMotion ? "ON" : "OFF");
    if (volumeSlider) {
        volumeSlider->value = o.effectsVolume;
    }
    // Rounded and not cut off, because a float share times 100 can land just below the whole
    // number; 0.35 shows as "35%".
    SetText(volumeValue,
            std::to_string(static_cast<int>(std::lround(o.effectsVolume * 100))) + "%");
    if (musicSlider) {
        musicSlider->value = o.musicVolume;
    }
    SetText(musicValue, std::to_string(static_cast<int>(std::lround(o.musicVolume * 100))) + "%");
    SetText(fullscreenButton, o.fullscreen ? "ON" : "OFF");
    SetText(vibrationButton, o.vibration ? "ON" : "OFF");
    SetText(graphicsButton, GraphicsName(o.graphics));
    SetText(graphicsLine, GraphicsLine(o.graphics));
    SetText(difficultyButton, DifficultyName(o.difficulty));
    SetText(difficultyLine, DifficultyLine(o.difficulty));
    SetText(aimAssistButton, AimAssistName(o.aimAssist));
    SetText(autoFireButton, o.autoFire ? "ON" : "OFF");
    SetText(markerColoursButton, MarkerColoursName(o.markerColours));
    SetText(largerTextButton, o.largerText ? "ON" : "OFF");
    // Stops at the shorter of the two, so a scene may have fewer key buttons than there are
    // actions, and surplus buttons are left untouched.
    for (std::size_t i = 0; i < keyButtons.size() && i < KeyBindings::kActions; ++i) {
        const auto action = static_cast<Action>(i);
        const Key key = o.keys.KeyOf(action);
        // An empty listening_ equals no action, so outside a rebinding each button shows its key.
        SetText(keyButtons[i], listening_ == action ? "PRESS A KEY" : ShownKeyName(key));
    }
    // Two separate tests, because the stored mode may be neither; the line at the end then
    // explains both modes.
    const bool tilt = GlobalSettingInfo::Sensor() == SensorType::Tilt;
    const bool swipe = GlobalSettingInfo::Sensor() == SensorType::Swipe;
    MarkControlMode(tiltButton.get(), swipeButton.get());
    SetText(modeLine, tilt    ? "TILT: meant for phones that sense tilting; until then you aim "
                                "by swiping, as in SWIPE."
                      : swipe ? "SWIPE: swipe or drag across the screen to aim."
                              : "SWIPE: swipe or drag to aim. TILT: for phones that sense "
                                "tilting; swiping aims in both.");
}

}  // namespace game
