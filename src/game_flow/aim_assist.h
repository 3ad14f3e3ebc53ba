#pragma once

// Aids for the hand that aims: the aim assist lets the sight drift toward the aim point of the
// aircraft nearest the crosshair (its lead, where the marks show one) while that lies within
// `reach` degrees of the aim, the closer the faster; auto-fire holds the fire control while an
// aircraft lies under the crosshair, for one-handed play. Both follow the settings
// (GameOptions: aimAssist, autoFire); the assist's AUTO is STRONG on touch and OFF on mouse and
// keys. Both act only on an aircraft the marks show as an enemy, never on one still unknown.

#include "game_flow/game_options.h"
#include "game_flow/settings.h"

#include "platform/core/behaviour.h"

namespace engine {
class RigCamera;
class RigInput;
}  // namespace engine

namespace game {

class TargetMarkers;

class AimAssist : public engine::Behaviour {
public:
    // Degrees from the aim within which a target pulls the sight, per strength.
    float lightReach = 4;
    float strongReach = 7;
    // The share of the way to the target the sight drifts in a second, per strength.
    float lightPull = 1.5f;
    float strongPull = 4;
    // Degrees from the aim within which an aircraft counts as under the crosshair.
    float underCrosshair = 1.2f;

    void Describe(engine::Fields& f) override;

    // The strength in force: AUTO resolved by the input in use.
    AimAssistLevel Strength();
    // The turn (degrees of yaw and pitch) the assist gives a sight at `eye` aimed along `aim`
    // toward `point` in a frame of `dt` seconds.
    engine::Vec2 PullToward(engine::Vec3 eye, engine::Vec3 aim, engine::Vec3 point, float dt,
                            AimAssistLevel strength) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool FindRig();

    Settings::Listening listening_;
    GameOptions options_;
    engine::Ref<engine::RigCamera> camera_;
    engine::Ref<engine::RigInput> rigInput_;
    engine::Ref<TargetMarkers> markers_;
    std::uint64_t nextSearch_ = 0;
};

}  // namespace game
