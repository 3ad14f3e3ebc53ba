/*
 * Places the square map on the screen, turns world positions into pixels on it and draws a picture
 * for each tagged object in range. OnStart enlarges the authored values once for a large screen,
 * OnFrame then works out the corner, and OnGui draws from the corner it left. ConvertToNavPosition
 * is the shared step: DrawNav, ShowsBlip and BlipOnScreen build on it, so they must keep agreeing.
 * DrawNav relies on the GUI turn set up in OnGui, while BlipOnScreen computes that same turn
 * itself for callers outside the drawing.
 */
#include "support/radar_system.h"

#include "mission/mission_state.h"

#include "platform/core/world.h"
#include "platform/gui/gui.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

// Screens up to a tenth larger than the reference size keep the authored values, and smaller
// screens are not scaled down.
constexpr float kRescaleAbove = 1.1f;

// A scene without a mission manager is never paused.
bool MissionPaused() {
    return MissionState::InLevel() && MissionState::InLevel()->Paused();
}

// Multiplies alpha as well as colour, so a half-transparent tint over a half-transparent radar
// leaves a quarter.
Color Tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

}  // namespace

// The corner and the scale factors are left out because OnStart and OnFrame derive them again from
// the screen.
void RadarSystem::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, Size);
    GUNNER_FIELD(f, Distance);
    GUNNER_FIELD(f, Navtexture);
    GUNNER_FIELD(f, EnemyTag);
    GUNNER_FIELD(f, NavCompass);
    GUNNER_FIELD(f, NavBG);
    GUNNER_FIELD(f, PositionOffset);
    GUNNER_FIELD(f, PositionAlignment);
    GUNNER_FIELD(f, Scale);
    GUNNER_FIELD(f, ScaleIndicator);
    GUNNER_FIELD(f, MapRotation);
    GUNNER_FIELD(f, Player);
    GUNNER_FIELD(f, Show);
    GUNNER_FIELD(f, ColorMult);
    GUNNER_FIELD(f, NavTint);
    GUNNER_FIELD(f, CompassTint);
}

void RadarSystem::OnStart() {
    scaleX = static_cast<float>(world().screen().width) / width;
    scaleY = static_cast<float>(world().screen().height) / height;
    // The geometric mean of both ratios: 1600 by 960 against 800 by 480 gives 2, so a Size of 200
    // becomes 400 and a Scale of 4 becomes 2. Size times Scale stays 800, so the map covers the
    // same stretch of world. The fields are changed in place, so this may run only once.
    scale = std::sqrt(scaleX * scaleY);
    if (scale > kRescaleAbove) {
        Size *= scale;
        Scale /= scale;
        ScaleIndicator *= scale;
    }
}

void RadarSystem::OnFrame() {
    if (MissionPaused()) {
        return;
    }
    if (!Player) {
        Player = object();
    }
    // ConvertToNavPosition divides by Scale, so zero or less is replaced before the map is used.
    if (Scale <= 0) {
        Scale = 1;
    }
    const int screenWidth = world().screen().width;
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(world().screen().height);
    const float middle = static_cast<float>(screenWidth / 2) - Size * 0.5f;
    switch (PositionAlignment) {
        case ScreenAlignment::None:
            inposition = PositionOffset;
            break;
        case ScreenAlignment::LeftTop:
            inposition = Vec2(0, 0) + PositionOffset;
            break;
        case ScreenAlignment::RightTop:
            inposition = Vec2(w - Size, 0) + PositionOffset;
            break;
        case ScreenAlignment::LeftBot:
            inposition = Vec2(0, h - Size) + PositionOffset;
            break;
        case ScreenAlignment::RightBot:
            inposition = Vec2(w - Size, h - Size) + PositionOffset;
            break;
        case ScreenAlignment::MiddleTop:
            inposition = Vec2(middle, Size) + PositionOffset;
            break;
        case ScreenAlignment::MiddleBot:
            inposition = Vec2(middle, h - Size) + PositionOffset;
            break;
    }
}

// With Size 200, Scale 4 and the player at the origin, half is 400 world units. A point at x 100,
// z 200 lands at (125, 50) from the corner, which is 25 pixels right of the centre and 50 above
// it. Height is ignored, and the result may lie outside the square.
Vec2 RadarSystem::ConvertToNavPosition(Vec3 pos) const {
    if (!Player) {
        return {0, 0};
    }
    const Vec3 p = Player->transform().position();
    const float half = Size * Scale * 0.5f;
    return {inposition.x + ((pos.x - p.x) + half) / Scale,
            inposition.y + (half - (pos.z - p.z)) / Scale};
}

float RadarSystem::heading() const {
    return transform().eulerAngles().y;
}

Vec2 RadarSystem::BlipOnScreen(Vec3 pos) const {
    const Vec2 p = ConvertToNavPosition(pos);
    if (!MapRotation) {
        return p;
    }
    const Vec2 c = inposition + Vec2(Size * 0.5f, Size * 0.5f);
    // Counter-clockwise on the screen (y downward), as the GUI turn of -heading.
    const float a = glm::radians(-heading());
    // At a heading of 90 degrees, an offset of 25 pixels to the right becomes 25 pixels straight
    // up.
    const Vec2 d = p - c;
    return c + Vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
}

bool RadarSystem::ShowsBlip(Vec3 pos, const Texture& picture) const {
    if (!Player || glm::distance(pos, Player->transform().position()) > Distance * Scale) {
        return false;
    }
    // The whole half width of the picture must fit in the circle: with Size 200 and a picture 32
    // pixels wide, the blip's centre has to be less than 84 pixels from the middle. The turn can
    // be left out, since turning about the centre keeps that distance.
    const Vec2 c = inposition + Vec2(Size * 0.5f, Size * 0.5f);
    return glm::distance(ConvertToNavPosition(pos), c) + static_cast<float>(picture.width() / 2) <
           Size * 0.5f;
}

void RadarSystem::DrawNav(const std::vector<GameObject*>& objects, const Texture& picture) {
    if (!Player) {
        return;
    }
    Gui& gui = Gui::Of(world());
    for (GameObject* blip : objects) {
        const Vec3 position = blip->transform().position();
        if (!ShowsBlip(position, picture)) {
            continue;
        }
        const Vec2 p = ConvertToNavPosition(position);
        // Blips shrink as the map covers more world, but a Scale below 1 does not enlarge them. A
        // 32 pixel picture at Scale 4 and ScaleIndicator 0.5 is drawn 4 pixels wide.
        const float s = Scale > 1 ? Scale : 1;
        const float w = ScaleIndicator * (static_cast<float>(picture.width()) / s);
        const float h = ScaleIndicator * (static_cast<float>(picture.height()) / s);
        gui.DrawTexture({p.x - w * 0.5f, p.y - h * 0.5f, w, h}, picture);
    }
}

void RadarSystem::OnGui() {
    if (!Show || MissionPaused()) {
        return;
    }
    Gui& gui = Gui::Of(world());
    gui.SetColor(ColorMult);
    const Vec2 c = inposition + Vec2(Size * 0.5f, Size * 0.5f);
    const float turn = heading();
    if (MapRotation) {
        gui.RotateAroundPivot(-turn, c);
    }
    for (std::size_t i = 0; i < EnemyTag.size(); ++i) {
        // A tag without a picture has no blips to draw.
        if (i < Navtexture.size() && Navtexture[i]) {
            gui.SetColor(i < NavTint.size() ? Tinted(ColorMult, NavTint[i]) : ColorMult);
            DrawNav(world().FindAllWithTag(EnemyTag[i]), *Navtexture[i]);
        }
    }
    gui.SetColor(ColorMult);
    if (NavBG) {
        gui.DrawTexture({inposition.x, inposition.y, Size, Size}, NavBG);
    }
    // Comes after the background and in both modes, so this turn reaches only the compass.
    gui.RotateAroundPivot(turn, c);
    if (NavCompass) {
        gui.SetColor(Tinted(ColorMult, CompassTint));
        const float w = static_cast<float>(NavCompass->width());
        const float h = static_cast<float>(NavCompass->height());
        gui.DrawTexture({c.x - w * 0.5f, c.y - h * 0.5f, w, h}, NavCompass);
    }
}

}  // namespace game
