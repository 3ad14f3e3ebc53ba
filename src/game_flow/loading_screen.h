#pragma once

// The loading screen's words: the name of the mission it leads to (none when it leads back to
// the menus) and one of the game's tips, a different one each time it shows.

#include "platform/core/behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class LoadingScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Label> missionLabel;
    engine::Ref<engine::Label> tipLabel;
    std::vector<std::string> tips;

    void Describe(engine::Fields& f) override;

    // Before the screen opens: `mission` 1 to 5, or 0 for none.
    void Prepare(int mission);

private:
    static inline std::size_t nextTip_ = 0;
};

}  // namespace game
