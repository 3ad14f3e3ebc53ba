/*
 * Draws a caption and, with a reveal speed set, uncovers it bit by bit. The frame update adds real
 * time to a counter that starts over when the text differs from the copy kept beside it. The
 * counter becomes a prefix of the text, and both the drawing and the question whether a reveal is
 * still running work from that prefix.
 */
#include "platform/ui/label.h"

#include "platform/render/utf8.h"
#include "platform/time/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    GUNNER_FIELD(fields, text);
    GUNNER_FIELD(fields, color);
    GUNNER_FIELD(fields, fontSize);
    DescribeEnum(fields, "alignment", alignment, kTextAnchorNames);
    GUNNER_FIELD(fields, wordWrap);
    GUNNER_FIELD(fields, font);
    GUNNER_FIELD(fields, shadow);
    GUNNER_FIELD(fields, revealSpeed);
}

void Label::OnEnable() {
    revealed_ = text;
    revealTime_ = 0;
}

void Label::OnFrame() {
    if (revealed_ != text) {
        revealed_ = text;
        revealTime_ = 0;
    }
    revealTime_ += clock().unscaledDeltaTime();
}

bool Label::revealing() const {
    return revealSpeed > 0 && visibleText().size() < text.size();
}

std::string_view Label::visibleText() const {
    // A text set since the last OnFrame still has the old text's counter, so nothing of it shows
    // until OnFrame has restarted the count.
    if (revealSpeed <= 0 || revealed_ != text) {
        return revealSpeed <= 0 ? std::string_view(text) : std::string_view();
    }
    // In double and capped at the text's length, so a huge speed shows it all at once.
    const double letters = std::floor(static_cast<double>(revealTime_) * revealSpeed);
    // At speed 10, 0.35 seconds give floor(3.5) = 3 letters. The size counts bytes, which is never
    // less than the count of letters.
    if (letters >= static_cast<double>(text.size())) {
        return text;
    }
    return Utf8Prefix(text, static_cast<std::size_t>(letters));
}

void Label::Draw(DrawList& list, const Rect& rect) {
    const std::string_view shown = visibleText();
    if (shown.empty()) {
        return;
    }
    DrawCommand c = Command(DrawKind::Text, rect, {1, 1, 1, 1});
    // The command carries the whole text, and shownLetters limits it in decoded letters, not
    // bytes.
    c.text = text;
    if (shown.size() < text.size()) {
        c.shownLetters = DecodeUtf8(shown).size();
    }
    c.style.fontSize = std::max(1, static_cast<int>(std::lround(fontSize * uiScale())));
    c.style.alignment = alignment;
    c.style.wordWrap = wordWrap;
    c.style.font = font;
    c.style.textColor = color;
    if (shadow) {
        DrawCommand behind = c;
        // Scale 2 drops the shadow 3 pixels; a small scale still drops it 1.
        const float drop = std::max(1.0f, std::round(1.5f * uiScale()));
        behind.rect.x += drop;
        behind.rect.y += drop;
        behind.style.textColor = {0, 0, 0, 0.7f * color.a};
        list.Add(std::move(behind));
    }
    list.Add(std::move(c));
}

}  // namespace engine
