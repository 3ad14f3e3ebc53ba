/*
 * Draws a bar as a background and, added after it, a fill narrowed to the share that the value
 * gives. Each uses a picture where one can be drawn and a flat colour where not.
 */
#include "platform/ui/slider.h"

#include "platform/core/world.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/widget_picture.h"

namespace engine {

void Slider::Describe(Fields& fields) {
    Widget::Describe(fields);
    GUNNER_FIELD(fields, value);
    GUNNER_FIELD(fields, backgroundTexture);
    GUNNER_FIELD(fields, fillTexture);
    GUNNER_FIELD(fields, atlas);
    GUNNER_FIELD(fields, backgroundSprite);
    GUNNER_FIELD(fields, fillSprite);
    GUNNER_FIELD(fields, backgroundColor);
    GUNNER_FIELD(fields, fillColor);
}

Rect Slider::FillRect() const {
    Rect r = ScreenRect();
    // A 200 pixel bar at 0.25 fills 50 pixels; 1.5 counts as 1.
    r.width *= Clamp01(value);
    return r;
}

void Slider::Draw(DrawList& list, const Rect& rect) {
    Resources& resources = world().resources();
    const DrawCommand back = Command(DrawKind::Texture, rect, backgroundColor);
    if (!DrawPicture(list, back, backgroundTexture, atlas, backgroundSprite, resources,
                     uiScale())) {
        list.Add(Command(DrawKind::Fill, rect, backgroundColor));
    }
    const float fraction = Clamp01(value);
    if (fraction <= 0) {
        return;
    }
    Rect filled = rect;
    filled.width *= fraction;
    DrawCommand fill = Command(DrawKind::Texture, filled, fillColor);
    // At 0.25 a texture shows its left quarter on the left quarter of the bar, so its picture
    // stays in place. An atlas sprite is instead drawn whole into the narrowed rectangle; the null
    // texture sends DrawPicture straight to the atlas.
    if (fillTexture) {
        // A whole picture is cut, not squeezed, as the bar empties.
        fill.texture = fillTexture.get();
        fill.uv = {0, 0, fraction, 1};
        list.Add(std::move(fill));
    } else if (!DrawPicture(list, fill, nullptr, atlas, fillSprite, resources, uiScale())) {
        list.Add(Command(DrawKind::Fill, filled, fillColor));
    }
}

}  // namespace engine
