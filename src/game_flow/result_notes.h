#pragma once

// What a level's result panels show beside the mission manager's labels: the difficulty
// played, the medals this run earned with their rules, and the medals kept for the level. It
// notes the run once, when the mission manager says the first result panel is filled
// ("OnResultShown"), and keeps its medals (MedalBook).

#include "game_flow/medals.h"

#include "platform/core/behaviour.h"

#include <optional>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class ResultNotes : public engine::Behaviour {
public:
    // Every entry of a list receives the same text (one on each result panel).
    std::vector<engine::Ref<engine::Label>> difficultyLabels;
    std::vector<engine::Ref<engine::Label>> medalLabels;
    std::vector<engine::Ref<engine::Label>> rulesLabels;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    void OnResultShown();

    // The run noted at the result; none while the level is in play.
    const std::optional<LevelRun>& noted() const { return noted_; }

private:
    std::optional<LevelRun> noted_;
};

}  // namespace game
