/*
 * Writes the seconds left before the automatic start on the label of its own object each frame,
 * and empties it when no start is pending or the game is paused.
 */
#include "game_flow/briefing_countdown.h"

#include "game_flow/game_manager.h"

#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

using namespace engine;

void BriefingCountdown::OnFrame() {
    auto* label = GetComponent<Label>();
    if (!label) {
        return;
    }
    const GameManager* manager = GameManager::instance.get();
    if (!manager || !manager->goingToGame || manager->Paused()) {
        label->text.clear();
        return;
    }
    const float left = GameManager::kAutoStartSeconds - (gameTime() - manager->timeTemp);
    // Rounded up and held at 1 or more: 6.2 seconds left shows 7, and a time already run out shows
    // 1.
    const int seconds = std::max(1, static_cast<int>(std::ceil(left)));
    label->text = "The mission starts by itself in " + std::to_string(seconds) + " s";
}

}  // namespace game
