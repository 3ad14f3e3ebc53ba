#pragma once

// The score keeper of a level scene: mirrors the run's score (GlobalSettingInfo.points) into
// currentPoints every frame and shows it on a HUD label as "Score: " and the number.

#include "platform/core/behaviour.h"

namespace game {

class ScoreManager : public engine::Behaviour {
public:
    float currentPoints = 0;
    engine::Ref<engine::GameObject> m_ScoreLabel;

    // The most recently created score keeper.
    static inline engine::Ref<ScoreManager> instance;

    void AddPoints(float score);
    void AddBonusPoints(float bonus);

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
