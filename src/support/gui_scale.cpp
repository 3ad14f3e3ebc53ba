#include "support/gui_scale.h"

#include "platform/core/world.h"
#include "platform/gui/gui_text.h"
#include "platform/gui/gui_texture.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {
constexpr float kLayoutWidth = 480;
constexpr float kLayoutHeight = 800;
}  // namespace

void GuiScale::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, hlineFont);
}

void GuiScale::OnStart() {
    const float sx = static_cast<float>(world().screen().width) / kLayoutWidth;
    const float sy = static_cast<float>(world().screen().height) / kLayoutHeight;
    for (GuiTexture* picture : object().GetComponentsInChildren<GuiTexture>()) {
        const Rect inset = picture->pixelInset;
        picture->pixelInset = {sx * inset.x, sy * inset.y, sx * inset.width, sy * inset.height};
    }
    for (GuiText* text : object().GetComponentsInChildren<GuiText>()) {
        text->pixelOffset = {sx * text->pixelOffset.x, sy * text->pixelOffset.y};
        fsize = static_cast<int>(std::floor(sx * static_cast<float>(text->fontSize)));
        text->font = hlineFont;
        text->fontSize = fsize;
    }
}

}  // namespace game
