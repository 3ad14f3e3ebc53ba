/*
 * Multiplies the stored positions and sizes of child pictures and texts by the ratio of the real
 * screen to the layout screen. The results overwrite the layout values, so the pass must run once:
 * a second would scale them again.
 */
#include "support/gui_scale.h"

#include "platform/core/world.h"
#include "platform/gui/gui_text.h"
#include "platform/gui/gui_texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    // The axes scale apart, so pictures may stretch: a 960 x 1200 screen gives sx = 2 and sy =
    // 1.5.
    const float sx = static_cast<float>(world().screen().width) / kLayoutWidth;
    const float sy = static_cast<float>(world().screen().height) / kLayoutHeight;
    for (GuiTexture* picture : object().GetComponentsInChildren<GuiTexture>()) {
        const Rect inset = picture->pixelInset;
        picture->pixelInset = {sx * inset.x, sy * inset.y, sx * inset.width, sy * inset.height};
    }
    for (GuiText* text : object().GetComponentsInChildren<GuiText>()) {
        text->pixelOffset = {sx * text->pixelOffset.x, sy * text->pixelOffset.y};
        // In double and held to what an int takes, whatever size a file gave the text.
        const double scaled = std::floor(static_cast<double>(sx) * text->fontSize);
        // Rounded down: size 15 on a screen 720 wide gives 22.5, hence 22. The clamp comes before
        // the cast because converting a double beyond int's range is undefined.
        fsize = static_cast<int>(std::clamp<double>(scaled, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
        text->font = hlineFont;
        text->fontSize = fsize;
    }
}

}  // namespace game
