#pragma once

// The HUD radar: a square, top-down map centred on the player, with a blip for every object
// carrying one of the enemy tags inside the circle inscribed in the square, a background over
// the blips and a compass in the middle. North is up, unless MapRotation turns the blips with
// the heading. It stands still and draws nothing while the mission is paused. The scene
// managers switch it with Show (the mission manager) or as a whole behaviour (the menu
// manager).

#include "support/screen_alignment.h"

#include "platform/core/behaviour.h"
#include "platform/files/texture.h"

#include <string>
#include <vector>

namespace game {

class RadarSystem : public engine::Behaviour {
public:
    float Size = 200;
    // Range in world units before scaling by Scale.
    float Distance = 2000;
    // One blip picture per entry of EnemyTag.
    std::vector<engine::AssetRef<engine::Texture>> Navtexture;
    std::vector<std::string> EnemyTag;
    engine::AssetRef<engine::Texture> NavCompass;
    engine::AssetRef<engine::Texture> NavBG;
    engine::Vec2 PositionOffset{0, 0};
    ScreenAlignment PositionAlignment = ScreenAlignment::None;
    // World units per radar pixel.
    float Scale = 4;
    float ScaleIndicator = 0.5f;
    bool MapRotation = false;
    // None: the radar's own object.
    engine::Ref<engine::GameObject> Player;
    bool Show = true;
    engine::Color ColorMult{1, 1, 1, 1};
    // A tint per entry of EnemyTag, over ColorMult, and one for the compass: the marker colours
    // colour white pictures with them. A tag without one is drawn in ColorMult alone.
    std::vector<engine::Color> NavTint;
    engine::Color CompassTint{1, 1, 1, 1};

    // A world position as a pixel position on the radar (origin top left).
    engine::Vec2 ConvertToNavPosition(engine::Vec3 pos) const;
    void DrawNav(const std::vector<engine::GameObject*>& objects, const engine::Texture& picture);

    // The top-left corner of the square, placed by the last frame step.
    engine::Vec2 corner() const { return inposition; }
    // The heading of the radar's own object, in degrees: MapRotation turns the blips by it.
    float heading() const;
    // Where the blip of a world position shows on the screen, turned as the blips are.
    engine::Vec2 BlipOnScreen(engine::Vec3 pos) const;
    // Whether a blip drawn with `picture` at that world position shows.
    bool ShowsBlip(engine::Vec3 pos, const engine::Texture& picture) const;

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;

private:
    engine::Vec2 inposition{0, 0};
    float width = 800;
    float height = 480;
    float scale = 1;
    float scaleX = 1;
    float scaleY = 1;
};

}  // namespace game
