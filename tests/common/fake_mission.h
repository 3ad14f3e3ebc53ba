#pragma once

// A mission state set by hand, for behaviours that read the mission without a scene manager.

#include "mission/mission_state.h"

namespace testing_common {

class FakeMission : public game::MissionState {
public:
    bool paused = false;
    bool playerIsDead = false;
    engine::Ref<engine::GameObject> player;
    engine::AssetRef<engine::Texture> cap;
    engine::AssetRef<engine::Texture> background;

    void PublishAsLevel() { Publish(Scene::Level); }
    void PublishAsMenu() { Publish(Scene::Menu); }

    bool Paused() const override { return paused; }
    bool PlayerIsDead() const override { return playerIsDead; }
    engine::GameObject* PlayerObject() const override { return player.get(); }
    const engine::AssetRef<engine::Texture>& HealthBarCap() const override { return cap; }
    const engine::AssetRef<engine::Texture>& HealthBarBackground() const override {
        return background;
    }
};

}  // namespace testing_common
