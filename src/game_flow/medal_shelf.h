#pragma once

// The medals kept for each level, as stars beside its button on the level select.

#include "platform/core/behaviour.h"

#include <vector>

namespace engine {
class Label;
}

namespace game {

class MedalShelf : public engine::Behaviour {
public:
    // Entry n-1 shows the medals of level n.
    std::vector<engine::Ref<engine::Label>> starLabels;

    void Describe(engine::Fields& f) override;

protected:
    void OnFrame() override;
};

}  // namespace game
