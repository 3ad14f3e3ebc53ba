#pragma once

// What a level's result panels show beside the mission manager's labels: the difficulty
// played, the medals this run earned with their rules, and the medals kept for the level. It
// notes the run once, when the mission manager says the first result panel is filled
// ("OnResultShown"), keeps its medals (MedalBook) and adds it to the player's totals (Records),
// with the aircraft it saw shot down by kind.

#include "game_flow/medals.h"
#include "game_flow/records.h"

#include "platform/core/behaviour.h"

#include <optional>
#include <unordered_map>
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

    // Aircraft shot down in this scene so far, by kind (in the order of Records::kKinds).
    const std::array<int, Records::kKinds.size()>& kills() const { return kills_; }

    // The run noted at the result; none while the level is in play.
    const std::optional<LevelRun>& noted() const { return noted_; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    struct Watched {
        engine::Ref<engine::GameObject> aircraft;
        std::size_t kind = 0;
    };

    std::optional<LevelRun> noted_;
    float startPoints_ = 0;
    std::unordered_map<std::uint64_t, Watched> watched_;
    std::array<int, Records::kKinds.size()> kills_{};
};

}  // namespace game
