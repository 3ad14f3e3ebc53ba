#pragma once

// Brings each enemy aircraft of a level to the difficulty in play as it first appears: its hit
// points and the spread of its guns are scaled once (DifficultyTuning). What the ship suffers
// and what the HUD shows read the difficulty where they happen.

#include "platform/core/behaviour.h"

#include <cstdint>
#include <string>
#include <unordered_set>

namespace game {

class DifficultyEffects : public engine::Behaviour {
public:
    std::string enemyTag = "Enemy";

    void Describe(engine::Fields& f) override;

    // Scales one aircraft's hit points and gun spread (once per aircraft).
    void Tune(engine::GameObject& aircraft);

protected:
    void OnFrame() override;

private:
    std::unordered_set<std::uint64_t> tuned_;
};

}  // namespace game
