#pragma once

// Tells the player how many enemy aircraft are still up: the label on its object reads
// "Enemies left: N", N the active objects tagged "Enemy", the same count that clears a level
// once it reaches 0.

#include "platform/core/behaviour.h"

#include <string>

namespace engine {
class Label;
}  // namespace engine

namespace game {

class EnemiesLeft : public engine::Behaviour {
public:
    std::string caption = "Enemies left: ";

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;

private:
    int shown_ = -1;
};

}  // namespace game
