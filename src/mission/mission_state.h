#pragma once

// What the behaviours of a level read of the mission in play, without knowing the managers that
// run it: whether the game is paused, whether the ship is lost, the player rig, and the look of
// the aircraft's health bars. The scene's manager (the menu's or a level's) is the one
// implementation and publishes itself when it is created; its handle empties when it is removed.

#include "platform/core/behaviour.h"
#include "platform/files/texture.h"

namespace game {

class MissionState : public engine::Behaviour {
public:
    // The manager of the level in play; empty in the menu and between scenes.
    static MissionState* InLevel() { return level_.get(); }
    // The manager of the scene in play, the menu's or a level's.
    static MissionState* InScene() { return scene_.get(); }

    // The pause panel is up.
    virtual bool Paused() const = 0;
    // The ship's health reached 0 and the failure sequence has begun.
    virtual bool PlayerIsDead() const = 0;
    // The player rig of the level; empty in the menu.
    virtual engine::GameObject* PlayerObject() const = 0;
    // The health bars' cap and background pictures.
    virtual const engine::AssetRef<engine::Texture>& HealthBarCap() const = 0;
    virtual const engine::AssetRef<engine::Texture>& HealthBarBackground() const = 0;

protected:
    enum class Scene { Menu, Level };
    void Publish(Scene scene);

private:
    static inline engine::Ref<MissionState> level_;
    static inline engine::Ref<MissionState> scene_;
};

}  // namespace game
