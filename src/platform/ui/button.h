#pragma once

// A button: a picture tinted by its state, with an optional caption. A press and release on it,
// by mouse or by touch, calls its handlers: entry i of `onClickTargets` gets the method named by
// entry i of `onClickMethods` (through the method tables of the target's components, as a
// named message). The pointer moves it between Normal, Hover and Pressed; a Disabled button
// keeps its look but still calls its handlers. State changes fade over `duration` seconds of
// real time unless applied instantly.

#include "platform/core/world.h"
#include "platform/ui/button_state.h"
#include "platform/ui/widget.h"

#include <string>
#include <vector>

namespace engine {

class Button : public Widget, public Clickable {
public:
    std::string text;
    int fontSize = 20;
    Color textColor{1, 1, 1, 1};
    // None is DejaVu Sans Bold.
    AssetRef<Font> font;
    // The picture: a whole texture, or a sprite of an atlas.
    AssetRef<Texture> texture;
    AssetRef<Texture> atlas;
    std::string spriteName;
    Color normalColor{1, 1, 1, 1};
    // Above 1 brightens: a darker tint under the pointer would read as switched off.
    Color hoverColor{1.2f, 1.15f, 1.05f, 1};
    Color pressedColor{0.72f, 0.64f, 0.5f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 0.9f};
    float duration = 0.2f;
    std::vector<Ref<GameObject>> onClickTargets;
    std::vector<std::string> onClickMethods;

    void Describe(Fields& fields) override;

    ButtonState state() const { return state_; }
    void SetState(ButtonState state, bool instant);
    // The tint the picture shows now (mid-fade, between two state colours).
    Color tint() const;
    // Calls the handlers, as a press and release on the button does.
    void Click() override;
    // While it is shown and enabled, a press on it is the button's.
    bool TakesPressAt(Vec2 point) const override;
    // Adds a handler in code.
    void AddHandler(GameObject& target, std::string method);

protected:
    void OnFrame() override;
    void Draw(DrawList& list, const Rect& rect) override;

private:
    Color ColorOf(ButtonState state) const;
    void FollowMouse();
    void FollowTouches();
    // A pointer event moves the look, except that Disabled stays.
    void Show(ButtonState state);

    ButtonState state_ = ButtonState::Normal;
    Color fadeFrom_{1, 1, 1, 1};
    float fadeTime_ = 0;
    float fadeLength_ = 0;
    bool hovered_ = false;
    bool mousePressed_ = false;
    int touchPressed_ = -1;
    std::vector<int> touchesSeen_;
};

}  // namespace engine
