#include "support/radar_system.h"

#include "mission/mission_state.h"

#include "platform/core/world.h"
#include "platform/gui/gui.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr float kRescaleAbove = 1.1f;

// A scene without a mission manager is never paused.
bool MissionPaused() {
    return MissionState::InLevel() && MissionState::InLevel()->Paused();
}

}  // namespace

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
}

void RadarSystem::OnStart() {
    scaleX = static_cast<float>(world().screen().width) / width;
    scaleY = static_cast<float>(world().screen().height) / height;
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

Vec2 RadarSystem::ConvertToNavPosition(Vec3 pos) const {
    if (!Player) {
        return {0, 0};
    }
    const Vec3 p = Player->transform().position();
    const float half = Size * Scale * 0.5f;
    return {inposition.x + ((pos.x - p.x) + half) / Scale,
            inposition.y + (half - (pos.z - p.z)) / Scale};
}

void RadarSystem::DrawNav(const std::vector<GameObject*>& objects, const Texture& picture) {
    if (!Player) {
        return;
    }
    Gui& gui = Gui::Of(world());
    const Vec3 centre = Player->transform().position();
    for (GameObject* blip : objects) {
        const Vec3 position = blip->transform().position();
        if (glm::distance(position, centre) > Distance * Scale) {
            continue;
        }
        const Vec2 p = ConvertToNavPosition(position);
        const Vec2 c = inposition + Vec2(Size * 0.5f, Size * 0.5f);
        if (glm::distance(p, c) + static_cast<float>(picture.width() / 2) >= Size * 0.5f) {
            continue;
        }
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
    const float heading = transform().eulerAngles().y;
    if (MapRotation) {
        gui.RotateAroundPivot(-heading, c);
    }
    for (std::size_t i = 0; i < EnemyTag.size(); ++i) {
        // A tag without a picture has no blips to draw.
        if (i < Navtexture.size() && Navtexture[i]) {
            DrawNav(world().FindAllWithTag(EnemyTag[i]), *Navtexture[i]);
        }
    }
    if (NavBG) {
        gui.DrawTexture({inposition.x, inposition.y, Size, Size}, NavBG);
    }
    gui.RotateAroundPivot(heading, c);
    if (NavCompass) {
        const float w = static_cast<float>(NavCompass->width());
        const float h = static_cast<float>(NavCompass->height());
        gui.DrawTexture({c.x - w * 0.5f, c.y - h * 0.5f, w, h}, NavCompass);
    }
}

}  // namespace game
