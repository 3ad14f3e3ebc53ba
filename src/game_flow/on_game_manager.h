#pragma once

// The mission manager: runs a level scene. It binds the player rig at start, keeps the HUD's
// health bar and ammunition label current, counts the live "Enemy" aircraft once the spawner
// has finished and plays the clear sequence at 0, plays the failure sequence when the ship's
// health reaches 0, and offers the handlers of the level's panels.

#include "game_flow/manager_base.h"

namespace engine {
class Slider;
}

namespace game {

class OnGameManager : public ManagerBase {
public:
    // The enemy counter; `enabled`, once raised, stays raised for the life of the scene.
    class Counter {
    public:
        bool enabled = false;
        std::int32_t count = 0;
    };

    engine::Ref<engine::Slider> healthbar;
    Counter counter;
    // A level that never clears (survival): the HUD and the failure run as in any level, past
    // the five levels' numbers too, and an empty sky ends nothing.
    bool endless = false;

    static inline engine::Ref<OnGameManager> instance;

    void Describe(engine::Fields& f) override;

    void On_PlayToStory() override;
    void OnPressed_BackToMainMenuFromShop() override;
    void On_Replay() override;
    void On_Start() override;
    void OnFromSelectToBrief() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void SwitchRadar(bool on) override;
};

}  // namespace game
