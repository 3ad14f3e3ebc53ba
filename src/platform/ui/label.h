#pragma once

// A text widget. With a reveal speed the text appears letter by letter, starting over whenever
// the text changes or the label is shown again; the reveal runs on real time, so it goes on
// while the game is paused.

#include "platform/gui/gui_style.h"
#include "platform/ui/widget.h"

#include <string>

namespace engine {

class Label : public Widget {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    // Pixels at the 800 x 480 layout; scaled with the layout.
    int fontSize = 20;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wordWrap = true;
    AssetRef<Font> font;
    // A dark copy behind the text, so it reads over the 3D view.
    bool shadow = false;
    // Letters per second; 0 shows the whole text at once.
    float revealSpeed = 0;

    void Describe(Fields& fields) override;

    // What shows now: the whole text, or the part revealed so far.
    std::string_view visibleText() const;
    bool revealing() const;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void Draw(DrawList& list, const Rect& rect) override;

private:
    std::string revealed_;  // the text the reveal belongs to
    float revealTime_ = 0;
};

}  // namespace engine
